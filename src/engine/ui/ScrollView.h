#pragma once

#include "engine/input/EventTrigger.h"
#include "engine/ui/Element.h"

/// Shows part of a longer content node through its own rectangle, with inertia, elastic ends and the mouse wheel.
/// Offsets are measured from the top, or from the left, in the node's units.
class ScrollView : public DragHandler {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    Node& Content() const { return *content; }
    /// Measures and arranges the content again, after it has changed.
    void FitContent();
    void SetContentLength(float length);

    float Offset() const { return offset; }
    float MaxOffset() const;
    /// Jumps there, as far as the content goes, and stops.
    void SetOffset(float value);
    /// Glides there, until the player takes over.
    void ScrollTo(float value, double seconds);
    /// The offset at which a node inside the content is in the middle of the view.
    float OffsetOf(const Node& node) const;
    bool IsDragging() const { return dragging; }

    Event<> onScrolled;

    bool OnDragBegin(Vec2 pressPoint, Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override;
    void OnTouched() override;
    void OnWheel(float notches) override;

protected:
    void Build() override;
    void Update() override;
    float ViewLength() const;

private:
    float Along(Vec2 world) const;
    float Overshoot(float value) const;
    void Coast(float seconds);
    void MoveTo(float value);

    Axis axis;
    Ref<Node> content;
    float contentLength = 0;
    float offset = 0;
    float previousOffset = 0;
    float velocity = 0;
    /// The offset that the pointer would give at the node's origin.
    float grip = 0;
    bool dragging = false;
    Tween glide;
    float glideTarget = 0;
};

namespace ui {

/// A view that fills the room it is given and scrolls over `content`.
Element Scroll(Element content, ScrollView::Axis axis = ScrollView::Axis::Vertical);

} // namespace ui
