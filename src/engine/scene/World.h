#pragma once

#include "engine/scene/Node.h"

/// Internal: the scene tree, and the calling of its components' hooks.
class World {
public:
    World();
    /// Frees the tree without running any hook.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();

    Node& Top() { return top; }
    Node& KeptRoot() { return *keptRoot; }
    Node& SceneRoot() { return *sceneRoot; }
    /// Destroys the scene at once, and starts an empty one.
    void ReplaceScene(const std::string& name);

    std::uint64_t NextSerial() { return ++lastSerial; }
    void OpenBatch() { ++openBatches; }
    void CloseBatch();
    void Built(Component& component) { unannounced.emplace_back(component); }
    /// Makes sure that a running component gets its hooks from the next frame on.
    void Schedule(Component& component);
    void Repeat(Component& owner, double delay, double period, Action action);
    void StopRepeating(const Component& owner);
    void Destroy(Node& node) { doomedNodes.emplace_back(node); }
    void Destroy(Component& component) { doomedComponents.emplace_back(component); }

    void RunFirstFrames();
    void RunUpdates();
    void RunRepeats();
    void RunLateUpdates();
    void RunDestruction();

private:
    struct Entry {
        Ref<Component> component;
        std::pair<int, std::uint64_t> order;
    };

    struct Repetition {
        Ref<Component> owner;
        double due;
        double period;
        Action action;
    };

    void DropIdleEntries();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    static void AnnounceDestruction(Component& component);

    Node top{""};
    Ref<Node> keptRoot;
    Ref<Node> sceneRoot;
    std::uint64_t lastSerial = 0;
    int openBatches = 0;
    std::vector<Ref<Component>> unannounced;
    std::vector<Ref<Component>> arrivals;
    std::vector<Ref<Component>> starting;
    /// In update order.
    std::vector<Entry> entries;
    std::vector<Repetition> repetitions;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

namespace Scenes {

/// Internal: carries out the requested load, if there is one.
bool LoadPending();

} // namespace Scenes
