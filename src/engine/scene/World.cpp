/*
 * Owns the tree of nodes and calls the hooks of its components in a fixed sequence. A new
 * component waits in `unannounced` until the outermost batch closes, then in `arrivals` until
 * RunFirstFrames sorts it into `entries`, the list that both update passes walk. Destroy only
 * queues its target for RunDestruction, while ReplaceScene destroys at once. Hooks may add to the
 * lists while a pass runs, so a pass takes its list out first, walks it by index or leaves
 * additions to another list.
 */
#include "engine/scene/World.h"

#include <stdexcept>

namespace {

// Forgives the rounding in a due time that grew by repeated addition, which could otherwise put a
// call off by a frame.
constexpr double TOLERANCE = 1e-6;

World* current = nullptr;

} // namespace

World::World() : keptRoot(top.AddChild("Kept")), sceneRoot(top.AddChild())
{
    current = this;
}

World::~World()
{
    // Cleared by hand while the lists declared after `top` still exist and Get still answers, in
    // case a destructor in the tree needs them.
    top.children.clear();
    current = nullptr;
}

World& World::Get()
{
    if (!current) {
        throw std::logic_error("No engine is running");
    }
    return *current;
}

void World::ReplaceScene(const std::string& name)
{
    DestroyNow(*sceneRoot);
    sceneRoot = top.AddChild(name);
}

void World::CloseBatch()
{
    if (--openBatches > 0) {
        return;
    }
    // The list is taken out first, because a hook may build components and close a batch of its
    // own, which announces those at once.
    for (Component* component : std::exchange(unannounced, {})) {
        Errors::Guard([component] { component->OnCreated(); });
        component->created = true;
        if (component->running) {
            Schedule(*component);
            Errors::Guard([component] { component->OnEnabled(); });
        }
    }
}

void World::Schedule(Component& component)
{
    // A started component without either kind of update needs no entry. The flag keeps one that is
    // waiting or listed from being added twice.
    const bool hasWork = !component.started || component.updates || component.lateUpdates;
    if (hasWork && !component.scheduled) {
        component.scheduled = true;
        arrivals.emplace_back(component);
    }
}

void World::Repeat(Component& owner, double delay, double period, Action action)
{
    // RunRepeats adds the period until the due time lies ahead, which would go on for ever with a
    // period of 0.
    if (period <= 0) {
        throw std::invalid_argument("A repeating call needs a period above 0");
    }
    repetitions.push_back({owner, Time::Uncapped() + delay, period, std::move(action)});
}

void World::StopRepeating(const Component& owner)
{
    // Only the owner is cleared, since a repeated call may get here while RunRepeats walks the
    // list by index; the next RunRepeats erases the entry.
    for (Repetition& repetition : repetitions) {
        if (repetition.owner == &owner) {
            repetition.owner = nullptr;
        }
    }
}

void World::RunFirstFrames()
{
    DropIdleEntries();
    // A first frame may bring more components, which start in this frame too.
    while (!arrivals.empty()) {
        starting.clear();
        starting.swap(arrivals);
        std::erase_if(starting, [](const auto& component) { return !component; });
        std::ranges::sort(starting, {}, [](const auto& component) { return component->serial; });
        for (Component* component : starting) {
            if (!component->running) {
                // Without this, a later Schedule would take it for listed and ignore it.
                component->scheduled = false;
                continue;
            }
            const Entry entry{component, {component->UpdateOrder(), component->serial}};
            // Equal update orders go by serial: among (0, 5), (0, 9) and (10, 2), a new (0, 7)
            // becomes the second.
            entries.insert(std::ranges::upper_bound(entries, entry.order, {}, &Entry::order), entry);
            if (!std::exchange(component->started, true)) {
                Errors::Guard([component] { component->OnFirstFrame(); });
            }
        }
    }
}

void World::DropIdleEntries()
{
    std::erase_if(entries, [](const Entry& entry) {
        Component* component = entry.component;
        if (component) {
            component->scheduled = component->running && (component->updates || component->lateUpdates);
        }
        return !component || !component->scheduled;
    });
}

void World::RunUpdates()
{
    for (const Entry& entry : entries) {
        if (Component* component = entry.component; component->running && component->updates) {
            Errors::Guard([component] { component->Update(); });
        }
    }
}

void World::RunRepeats()
{
    std::erase_if(repetitions, [](const Repetition& repetition) { return !repetition.owner; });
    // NOLINTNEXTLINE(modernize-loop-convert): a call may add repetitions, which wait for the next frame.
    for (std::size_t i = 0, count = repetitions.size(); i < count; ++i) {
        // Catches up on missed calls: with a period of 0.1, due at 1.0 and the time at 1.25, it
        // calls three times and leaves 1.3. The owner is checked before each call, as the last one
        // may have stopped the repetition.
        while (repetitions[i].owner && repetitions[i].due <= Time::Uncapped() + TOLERANCE) {
            repetitions[i].due += repetitions[i].period;
            // A copy, because the call may add a repetition and so move this one.
            Errors::Guard(Action(repetitions[i].action));
        }
    }
}

void World::RunLateUpdates()
{
    for (const Entry& entry : entries) {
        if (Component* component = entry.component; component->running && component->lateUpdates) {
            Errors::Guard([component] { component->LateUpdate(); });
        }
    }
}

void World::RunDestruction()
{
    // OnDestroyed may ask for more destruction, so this goes on until both lists stay empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (const auto& node : std::exchange(doomedNodes, {})) {
            if (node) {
                DestroyNow(*node);
            }
        }
    }
}

void World::DestroyNow(Node& node)
{
    node.SetActive(false);
    // Collected before any hook runs, as a hook may change the tree that Visit walks.
    std::vector<Component*> components;
    node.Visit([&components](Node& part) {
        for (const auto& component : part.components) {
            components.push_back(component.get());
        }
    });
    for (Component* component : components) {
        AnnounceDestruction(*component);
    }
    // Last, so that each OnDestroyed still finds the whole branch in place.
    node.Detach();
}

void World::DestroyNow(Component& component)
{
    component.SetEnabled(false);
    AnnounceDestruction(component);
    std::erase_if(component.node->components, [&component](const auto& other) { return other.get() == &component; });
}

void World::AnnounceDestruction(Component& component)
{
    // A component that was not announced gets no farewell, and one doomed both by itself and with
    // its node gets only one.
    if (component.created && !std::exchange(component.destroyed, true)) {
        Errors::Guard([&component] { component.OnDestroyed(); });
    }
}
