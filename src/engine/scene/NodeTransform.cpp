/*
 * Works out where a node lies from its anchors, pivot, size, scale, rotation and tilt. The setters
 * only store values and mark the world transformation stale; `LocalToWorld` rebuilds it on the
 * next read, parents first. Sizes are not cached, but follow the parent's size through the
 * anchors.
 */
#include "engine/scene/Node.h"

void Node::SetPosition(Vec2 value)
{
    if (!parent) {
        SetLocalPosition(value);
    } else if (parent->LocalToWorld().IsInvertible()) {
        SetLocalPosition(parent->ToLocal(value));
    }
}

void Node::SetScale(Vec2 value)
{
    scale = value;
    InvalidateWorld();
}

void Node::SetRotation(float degrees)
{
    rotation = WrapDegrees(degrees);
    InvalidateWorld();
}

void Node::SetTilt(Vec2 degrees)
{
    tilt = degrees;
    InvalidateWorld();
}

Vec2 Node::WorldScale() const
{
    // Multiplied axis by axis, leaving out rotation and tilt.
    return parent ? parent->WorldScale() * scale : scale;
}

float Node::WorldRotation() const
{
    return parent ? WrapDegrees(parent->WorldRotation() + rotation) : rotation;
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    InvalidateWorld();
}

void Node::SetPivot(Vec2 value)
{
    pivot = value;
    InvalidateWorld();
}

void Node::SetAnchoredPosition(Vec2 value)
{
    anchoredPosition = value;
    InvalidateWorld();
}

void Node::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    InvalidateWorld();
}

Rect Node::Offsets() const
{
    // A size delta of 100 with a pivot of 0.5 and a position of 10 spans -40 to 60.
    const Vec2 min = anchoredPosition - sizeDelta * pivot;
    return {min, min + sizeDelta};
}

void Node::SetOffsets(const Rect& offsets)
{
    // The size goes first, because the next line reads the new `sizeDelta`.
    SetSizeDelta(offsets.Size());
    SetAnchoredPosition(offsets.min + sizeDelta * pivot);
}

void Node::Stretch(const Insets& insets)
{
    SetAnchors({0, 0}, {1, 1});
    // Insets of 10 all round give a size delta of -20, so the node is 20 smaller than its parent
    // each way.
    SetOffsets({{insets.left, insets.bottom}, {-insets.right, -insets.top}});
}

Rect Node::LocalRect() const
{
    const Vec2 size = Size();
    return {-size * pivot, size - size * pivot};
}

Vec2 Node::AnchorSpan() const
{
    return parent && anchorMin != anchorMax ? parent->Size() * (anchorMax - anchorMin) : Vec2();
}

Vec2 Node::AnchorPoint() const
{
    // The usual case, where the anchor lies on the parent's pivot, gives 0 without asking for the
    // parent's size.
    if (!parent || (anchorMin == anchorMax && anchorMin == parent->pivot)) {
        return {};
    }
    // In a parent 200 wide with its pivot at 0.5, an anchor at 0 gives -100.
    return parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

const Affine& Node::RefreshWorld() const
{
    Vec2 stretch = scale;
    if (tilt != Vec2()) {
        // Tilting about one axis shortens the other by the cosine: 60 degrees about y halves the
        // width.
        stretch *= Vec2(UnitVector(tilt.y).x, UnitVector(tilt.x).x);
    }
    const Vec2 right = rotation == 0 ? Vec2(1, 0) : UnitVector(rotation);
    const Affine local{right * stretch.x, Vec2(-right.y, right.x) * stretch.y, LocalPosition()};
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    worldIsStale = false;
    return localToWorld;
}

void Node::InvalidateWorld()
{
    // A node is only ever refreshed after its parent, so everything below a stale node is stale already.
    if (!std::exchange(worldIsStale, true)) {
        for (const auto& child : children) {
            child->InvalidateWorld();
        }
    }
}
