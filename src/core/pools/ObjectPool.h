#pragma once

#include "engine/Core.h"

#include <map>
#include <string_view>

class ObjectPool;

/// The main component of a pooled template. Register one as `Templates::Register<T>("GamePrefabs/Name")`.
class PoolableObject : public Component {
public:
    /// How many copies are made in advance. Set these two in the constructor or in `Build`.
    int poolCount = 5;
    /// When false, an idle copy of the game pool stays switched on and is parked far outside the view.
    bool poolDeactivation = true;

    bool IsSpawned() const { return !ready; }
    /// Goes back to the pool that made it.
    void Despawn();

    virtual void OnSpawned() {}
    /// Also runs once on a new copy, before it is ever handed out.
    virtual void OnDespawned() {}

private:
    friend class ObjectPool;
    Ref<ObjectPool> pool;
    bool ready = false;
};

/// Hands out copies of the templates of one folder, oldest first, and makes another when none is idle.
class ObjectPool : public Component {
public:
    /// An unknown name is logged and gives nothing. With a parent, the copy moves under it and keeps its local values.
    template <class T = PoolableObject>
    Ref<T> Spawn(std::string_view templateName, Node* targetParent = nullptr)
    {
        return dynamic_cast<T*>(Take(templateName, targetParent));
    }

    /// The same at a point of the world.
    template <class T = PoolableObject>
    Ref<T> Spawn(std::string_view templateName, Vec2 position, float rotation = 0, Node* targetParent = nullptr)
    {
        return dynamic_cast<T*>(Place(Take(templateName, targetParent), position, rotation));
    }

    /// An idle copy is left alone; a stranger is logged and left alone.
    void Despawn(PoolableObject& copy);
    void Despawn(Node& copy);
    /// The first copy made, if any.
    PoolableObject* FindAnyCopy(std::string_view templateName) const;
    int CountCopies(std::string_view templateName) const;

protected:
    /// The number of copies to make of a template, or nothing to leave that to its `poolCount`.
    using PreloadRule = std::function<std::optional<int>(const std::string& templateName)>;

    void Preload(const std::string& folder, const PreloadRule& rule = {});

private:
    struct PoolEntry {
        std::string path;
        std::vector<Ref<PoolableObject>> copies;
    };

    /// Puts an idle copy out of sight.
    virtual void Store(PoolableObject& copy) = 0;

    PoolableObject* Take(std::string_view templateName, Node* targetParent);
    static PoolableObject* Place(PoolableObject* copy, Vec2 position, float rotation);
    PoolableObject& CreateFromEntry(PoolEntry& entry);

    std::map<std::string, PoolEntry, std::less<>> entries;
};
