#pragma once

#include "engine/scene/Node.h"

namespace ui {

/// Points of a rectangle, as fractions from its bottom left. They read as the values of an enumeration.
namespace Anchor {
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
// NOLINTEND(readability-identifier-naming)
} // namespace Anchor

/// How a node is sized, and how it places its children. Nodes without one are left alone.
class LayoutBox : public Component {
public:
    enum class Flow { Stack, Row, Column, Grid };

    /// Takes a node out of its parent's flow: its point `own` lies at `offset` from the parent's point `anchor`.
    struct Placement {
        Vec2 anchor = Anchor::Centre;
        Vec2 own = Anchor::Centre;
        Vec2 offset;
    };

    /// Without these it is as large as its content.
    std::optional<float> width;
    std::optional<float> height;
    float minWidth = 0;
    /// Takes the room that the parent has left, shared equally with siblings that do the same.
    bool fillsWidth = false;
    bool fillsHeight = false;
    Insets margin;
    std::optional<Placement> placement;
    /// Scales it down when it is larger than its parent.
    bool shrinksToFit = false;
    /// Keeps its place in the flow while it is switched off.
    bool keepsRoom = false;

    Flow flow = Flow::Stack;
    int columns = 1;
    float gap = 0;
    Insets padding;
    /// Where the children go when there is room to spare.
    Vec2 alignment = Anchor::Centre;
    /// Places the children again in every frame. Otherwise they are placed once, and are then free to move.
    bool live = false;

    /// The node has been given its size, and its children their places.
    Event<> onArranged;

private:
    void LateUpdate() override;
};

/// The size that a node asks for when it may be `maxWidth` wide.
Vec2 Measure(const Node& node, float maxWidth);
/// Sizes and places the node's descendants within its present size.
/// Call it on a dialog's root after changing a text or switching a part, when the rest should make room.
void Arrange(Node& node);
/// Sizes and places one node within its parent, leaving its siblings alone, and arranges its descendants.
void Place(Node& node);

} // namespace ui
