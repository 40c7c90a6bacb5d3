/*
 * Finds the topmost component under a world point by walking the active nodes of the top scene.
 * Taps and colliders share the walk and differ in which nodes it enters and which components it
 * accepts.
 */
#include "engine/draw/Graphic.h"
#include "engine/input/Collider.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/Scenes.h"

namespace {

bool Covers(const Node& node, Vec2 world, float margin = 0)
{
    const Rect rect = node.LocalRect();
    // A node scaled to nothing has no inverse, so this must be tested before `ToLocal`. The margin
    // is in the node's own units.
    return node.LocalToWorld().IsInvertible() &&
           Rect{rect.min - margin, rect.max + margin}.Contains(node.ToLocal(world));
}

bool Catches(const Component& component, Vec2 world)
{
    // Triggers come first because they alone have a margin. A graphic catches by its flag, a drag
    // handler by merely being there.
    if (const auto* trigger = dynamic_cast<const EventTrigger*>(&component)) {
        return Covers(component.GetNode(), world, trigger->margin);
    }
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return (graphic ? graphic->catchesTaps : dynamic_cast<const DragHandler*>(&component) != nullptr) &&
           Covers(component.GetNode(), world);
}

/// Finds the accepted component that comes last in the draw order.
struct TopmostSearch {
    std::function<bool(const Node&)> enters;
    std::function<bool(const Component&)> accepts;
    Component* best = nullptr;
    std::pair<int, float> bestHeight;

    void Search(const Node& node)
    {
        // Turning a node down leaves out everything below it too.
        if (!node.IsActive() || !enters(node)) {
            return;
        }
        for (const auto& component : node.Components()) {
            if (component->IsEnabled() && accepts(*component)) {
                Offer(*component);
            }
        }
        for (const auto& child : node.Children()) {
            Search(*child);
        }
    }

    void Offer(Component& component)
    {
        // Sorting order decides first, then the smaller depth. Order 1 at depth 5 beats order 0 at
        // depth 0.
        const std::pair height{component.GetNode().WorldSortingOrder(), -component.GetNode().WorldDepth()};
        // On a tie the later one wins, which makes the order of the walk matter.
        if (!best || height >= bestHeight) {
            best = &component;
            bestHeight = height;
        }
    }
};

} // namespace

Node* CatcherAt(Vec2 world)
{
    // A node that doesn't catch taps shuts out its descendants as well, and one that clips does so
    // outside its rectangle.
    TopmostSearch search{
        [world](const Node& node) { return node.catchesTaps && (!node.clips || node.WorldRect().Contains(world)); },
        [world](const Component& component) { return Catches(component, world); }};
    search.Search(Scenes::Top());
    return search.best ? &search.best->GetNode() : nullptr;
}

Collider* Collider::At(Vec2 world)
{
    TopmostSearch search{[](const Node&) { return true; },
                         [world](const Component& component) {
                             return dynamic_cast<const Collider*>(&component) && Covers(component.GetNode(), world);
                         }};
    search.Search(Scenes::Top());
    // The filter lets through colliders only, so the cast holds; null stays null.
    return static_cast<Collider*>(search.best);
}
