#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Holds back the `OnCreated` hooks of everything added while it exists, and runs them when it ends.
class CreationBatch {
public:
    CreationBatch();
    ~CreationBatch() noexcept(false);
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

/// A place in the scene tree. It owns its children and components, and has both a transformation and a
/// rectangle; a node of the world simply leaves the rectangle's size at 0. Y is up.
class Node final : public Object {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, for messages.
    std::string Path() const;

    Node& AddChild(std::string childName = {});
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// The first descendant of that name, depth first; "A/B" finds a B anywhere under an A.
    Node* Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;
    /// Makes it the last child of `newParent`, keeping its local values, or else its world position, rotation and size.
    void SetParent(Node& newParent, bool keepWorldPlacement = false);
    /// Later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void BringToFront();
    /// Moves it to a root that scene loads leave alone.
    void KeepAcrossScenes();
    /// A request, carried out at the end of the frame.
    void Destroy();
    /// Switches the children off at once and destroys them.
    void DestroyChildren();

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// True when this node and all its ancestors are switched on.
    bool IsActive() const { return active; }

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T* Get() const
    {
        return static_cast<T*>(FindComponent(&Is<T>, false));
    }
    /// On this node or else on a descendant, active or not.
    template <class T>
    T* GetInChildren() const
    {
        return static_cast<T*>(FindComponent(&Is<T>, true));
    }
    /// On this node or else on its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Visits this node and its descendants, depth first. The visitor must not change the tree.
    void Visit(const std::function<void(Node&)>& visitor);

    /// Of the pivot, in world units.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 value);
    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 value) { SetAnchoredPosition(value - AnchorPoint()); }
    /// Negative values mirror.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }
    /// Degrees counter-clockwise, in [0, 360).
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    /// Degrees about the x and y axes, shown as plain foreshortening.
    Vec2 Tilt() const { return tilt; }
    void SetTilt(Vec2 degrees);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    const Affine& LocalToWorld() const { return worldIsStale ? RefreshWorld() : localToWorld; }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    /// Anchors are fractions of the parent's rectangle, (0, 0) its bottom left; they start at its centre.
    /// Anchors set apart make the rectangle stretch with the parent's.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    Vec2 Size() const { return AnchorSpan() + sizeDelta; }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The corners, from the corners of the anchors.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);
    /// Fills the parent's rectangle, less the insets.
    void Stretch(const Insets& insets = {});
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// Drawing goes by sorting order, then depth (smaller is nearer), then tree order.
    /// A node without an order of its own takes its parent's; depths add up.
    std::optional<int> sortingOrder;
    float depth = 0;
    int WorldSortingOrder() const;
    float WorldDepth() const;

    /// These four apply to the whole subtree.
    float alpha = 1;
    /// When false, controls still stop taps but do not react.
    bool interactable = true;
    /// When false, taps pass through.
    bool catchesTaps = true;
    /// Cuts drawing and taps to this node's upright bounds.
    bool clips = false;
    float WorldAlpha() const;
    bool IsInteractable() const;

private:
    friend class World;
    using ComponentTest = bool (*)(const Component&);

    template <class T>
    static bool Is(const Component& component)
    {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    Component& Attach(std::unique_ptr<Component> component);
    Component* FindComponent(ComponentTest test, bool inChildren) const;
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    const Affine& RefreshWorld() const;
    void InvalidateWorld();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = true;

    Vec2 anchoredPosition;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 tilt;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
    mutable Affine localToWorld;
    mutable bool worldIsStale = true;
};
