/*
 * Keeps copies of templates by name and lends them out again and again. `Preload` fills the
 * entries, `Take` picks an idle copy or makes one, and `Despawn` brings it back under the pool's
 * node and lets the subclass's `Store` hide it. The `ready` flag marks a copy as idle, and both
 * directions depend on it. Entries hold references that may turn null, since a copy can be
 * destroyed while it is away.
 */
#include "core/pools/ObjectPool.h"

#include "core/util/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"

void PoolableObject::Despawn()
{
    if (pool) {
        pool->Despawn(*this);
    } else {
        platform::LogWarning("{} belongs to no pool", GetNode().Path());
    }
}

void ObjectPool::Despawn(PoolableObject& copy)
{
    if (copy.pool.Get() != this) {
        platform::LogWarning("{} is not from this pool", copy.GetNode().Path());
        return;
    }
    // A second return does nothing, so `OnDespawned` runs once per loan.
    if (copy.ready) {
        return;
    }
    // Marked idle before the hook, so a `Despawn` called from inside `OnDespawned` ends at the
    // check above.
    copy.ready = true;
    // The hook below runs on an active copy, even if the borrower had switched it off.
    copy.SetActive(true);
    copy.OnDespawned();
    if (copy.GetNode().Parent() != &GetNode()) {
        copy.GetNode().SetParent(GetNode());
    }
    Store(copy);
}

void ObjectPool::Despawn(Node& copy)
{
    if (auto* poolable = copy.Get<PoolableObject>()) {
        Despawn(*poolable);
    } else {
        platform::LogWarning("{} cannot be pooled", copy.Path());
    }
}

PoolableObject* ObjectPool::FindAnyCopy(std::string_view templateName) const
{
    return CountCopies(templateName) > 0 ? entries.find(templateName)->second.copies.front().Get() : nullptr;
}

int ObjectPool::CountCopies(std::string_view templateName) const
{
    const auto entry = entries.find(templateName);
    return entry == entries.end() ? 0 : static_cast<int>(entry->second.copies.size());
}

void ObjectPool::Preload(const std::string& folder, const PreloadRule& rule)
{
    Log::Info(typeid(*this), "Loading {} from Resources...", folder);
    for (const std::string& name : Templates::NamesIn(folder)) {
        PoolEntry& entry = entries[name];
        entry.path = fmt::format("{}/{}", folder, name);
        const std::optional<int> ruled = rule ? rule(name) : std::nullopt;
        // A template's own count is known only from a copy of it.
        const int count = ruled ? *ruled : CreateFromEntry(entry).poolCount;
        while (std::ssize(entry.copies) < count) {
            CreateFromEntry(entry);
        }
    }
    Log::Info(typeid(*this), "Loaded prefabs: {}. Clearing prefabs...", entries.size());
}

PoolableObject* ObjectPool::Take(std::string_view templateName, Node* targetParent)
{
    const auto found = entries.find(templateName);
    if (found == entries.end()) {
        platform::LogWarning("The pool has no template called {}", templateName);
        return nullptr;
    }
    PoolEntry& entry = found->second;
    // A copy that was lent to a dialog may have been destroyed along with it.
    const auto idle = std::ranges::find_if(entry.copies, [](const auto& copy) { return copy && copy->ready; });
    PoolableObject& copy = idle == entry.copies.end() ? CreateFromEntry(entry) : **idle;

    if (targetParent) {
        // Without a parent given, the copy stays under the pool's node, where `Despawn` put it.
        copy.GetNode().SetParent(*targetParent);
    }
    copy.SetActive(true);
    copy.ready = false;
    copy.OnSpawned();
    return &copy;
}

PoolableObject* ObjectPool::Place(PoolableObject* copy, Vec2 position, float rotation)
{
    if (copy) {
        // `Take` has already run `OnSpawned`, so that hook still sees the copy's earlier place. A
        // null copy, from an unknown name, passes straight through.
        copy->GetNode().SetPosition(position);
        copy->GetNode().SetRotation(rotation);
    }
    return copy;
}

PoolableObject& ObjectPool::CreateFromEntry(PoolEntry& entry)
{
    PoolableObject& copy = *Ref(Templates::Instantiate(entry.path, GetNode()).Get<PoolableObject>());
    // Must come before `Despawn`, which turns away a copy that names another pool or none.
    copy.pool = this;
    // A new copy starts as not ready, so this takes the full way back: it runs `OnDespawned`,
    // stores the copy and marks it idle.
    Despawn(copy);
    // Drops destroyed copies here, so that the list does not grow with dead references.
    std::erase_if(entry.copies, [](const auto& other) { return !other; });
    entry.copies.emplace_back(copy);
    return copy;
}
