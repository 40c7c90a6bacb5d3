/*
 * Builds, searches, rearranges and switches the scene tree. Each node owns its children and
 * components through unique pointers, so a move detaches the pointer from one list and puts it
 * into another. `active` caches whether a node and all its ancestors are switched on;
 * `RefreshActive` restores it after a switch or a move and then informs the components. Creation
 * hooks wait for the outermost `CreationBatch`, and destruction is left to the `World`.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <stdexcept>

CreationBatch::CreationBatch()
{
    World::Get().OpenBatch();
}

// Destructors are noexcept by default, so without `noexcept(false)` the rethrow below would
// terminate the program.
CreationBatch::~CreationBatch() noexcept(false)
{
    try {
        World::Get().CloseBatch();
    } catch (...) {
        // A missing file may fail a hook just as it failed the build, and a second exception would abort.
        if (std::uncaught_exceptions() == 0) {
            throw;
        }
    }
}

Node::~Node()
{
    Expire();
}

std::string Node::Path() const
{
    const std::string above = parent ? parent->Path() : "";
    // An unnamed node adds neither text nor slash: a B inside an unnamed node inside A gives
    // "A/B".
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

Node& Node::AddChild(std::string childName)
{
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    // Taken over directly, since a new node has no components to inform yet.
    child.active = active;
    return child;
}

Node* Node::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        Node* found = nullptr;
        if (child->name == path.substr(0, slash)) {
            // For "A/B" a child named A searches its whole subtree for "B". An A nested in another
            // needs no search of its own, as its B also lies under the outer one.
            found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        } else {
            found = child->Find(path);
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent, bool keepWorldPlacement)
{
    if (newParent.IsWithin(*this)) {
        throw std::logic_error("A node cannot be put inside itself: " + Path());
    }
    // Read before the move, because the position, the scale, the rotation and a stretched size all
    // depend on the old parent.
    const Vec2 worldPosition = Position();
    const Vec2 worldScale = WorldScale();
    const float worldRotation = WorldRotation();
    const Vec2 size = Size();

    newParent.children.push_back(Detach());
    parent = &newParent;
    InvalidateWorld();
    if (keepWorldPlacement && newParent.LocalToWorld().IsInvertible()) {
        SetSize(size);
        SetScale(worldScale / newParent.WorldScale());
        // A world rotation of 30 under a parent at 350 gives -320, which is stored as 40.
        SetRotation(worldRotation - newParent.WorldRotation());
        SetPosition(worldPosition);
    }
    RefreshActive();
}

void Node::SetSiblingIndex(int index)
{
    // The index counts the siblings without this node. Of three children, `BringToFront` passes 3,
    // which is clamped to 2, the end of the remaining list. The node must have a parent.
    auto self = Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::BringToFront()
{
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

void Node::KeepAcrossScenes()
{
    // A direct child of the scene root keeps its local values; one from deeper down keeps its
    // place in the world.
    SetParent(World::Get().KeptRoot(), parent != &World::Get().SceneRoot());
}

void Node::Destroy()
{
    World::Get().Destroy(*this);
}

void Node::DestroyChildren()
{
    // NOLINTNEXTLINE(modernize-loop-convert): switching a child off may add children, which would move the others.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->Destroy();
        children[i]->SetActive(false);
    }
}

// The caller must store the result, or the node dies with it. `parent` still names the old parent,
// which `SetSiblingIndex` relies on.
std::unique_ptr<Node> Node::Detach()
{
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Node::SetActive(bool value)
{
    activeSelf = value;
    RefreshActive();
}

void Node::RefreshActive()
{
    // The whole subtree is switched before any hook runs, since a hook may rearrange it. The list is shared with
    // the calls that those hooks make, each of which works above the part in use.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    const auto propagate = [](Node& node, const auto& self) -> void {
        // A node that already agrees ends the descent, since everything below it agrees too.
        if (node.active == (node.activeSelf && (!node.parent || node.parent->active))) {
            return;
        }
        node.active = !node.active;
        for (const auto& component : node.components) {
            affected.push_back(component.get());
        }
        for (const auto& child : node.children) {
            self(*child, self);
        }
    };
    propagate(*this, propagate);
    for (std::size_t i = first; i < affected.size(); ++i) {
        // Reached by index, as a nested call may grow the list and move its storage. The state is
        // worked out afresh here, so a component that a hook has switched back meanwhile is left
        // alone.
        affected[i]->RefreshRunning();
    }
    // Drops only this call's part: a nested call that began at 5 leaves the outer call's entries 0
    // to 4 in place.
    affected.resize(first);
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    // Opened before `Build`, so that components added there do not run `OnCreated` while their
    // builder is unfinished.
    const CreationBatch batch;
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    attached.serial = World::Get().NextSerial();
    // Set directly rather than through `RefreshRunning`, as this is the starting state and not a
    // change.
    attached.running = active && attached.enabled;
    attached.Build();
    World::Get().Built(attached);
    return attached;
}

Component* Node::FindComponent(ComponentTest test, bool inChildren) const
{
    for (const auto& component : components) {
        if (test(*component)) {
            return component.get();
        }
    }
    // A child's whole subtree is searched before its next sibling.
    for (std::size_t i = 0; inChildren && i < children.size(); ++i) {
        if (Component* found = children[i]->FindComponent(test, true)) {
            return found;
        }
    }
    return nullptr;
}

void Node::Visit(const std::function<void(Node&)>& visitor)
{
    visitor(*this);
    for (const auto& child : children) {
        child->Visit(visitor);
    }
}

int Node::WorldSortingOrder() const
{
    // Tests whether an order is present, not its value, so an explicit 0 overrides the parent's
    // order.
    return sortingOrder ? *sortingOrder : parent ? parent->WorldSortingOrder() : 0;
}

float Node::WorldDepth() const
{
    return depth + (parent ? parent->WorldDepth() : 0);
}

float Node::WorldAlpha() const
{
    return alpha * (parent ? parent->WorldAlpha() : 1);
}

bool Node::IsInteractable() const
{
    return interactable && (!parent || parent->IsInteractable());
}
