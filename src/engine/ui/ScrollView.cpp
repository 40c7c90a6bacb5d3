/*
 * Moves a content node behind a clipping view by a single number, the offset, which MoveTo turns
 * into a position. Drags, glides and coasting all end in MoveTo, which raises onScrolled on a
 * change. Update measures the speed while a drag lasts; after it, Coast carries that speed on and
 * pulls an overshoot back. OnTouched ends both a glide and any remaining speed, so SetOffset and
 * ScrollTo call it first.
 */
#include "engine/ui/ScrollView.h"

namespace {

/// The rates, per second, at which a flick slows down and at which an overshoot springs back.
constexpr float FRICTION = 2.6f;
constexpr float SPRING = 14;
/// The share of the pointer's travel that the content follows beyond its ends.
constexpr float RESISTANCE = 0.35f;
// In units per second; anything slower counts as standing still.
constexpr float RESTING_SPEED = 8;
constexpr float WHEEL_STEP = 220;
constexpr float WHEEL_SECONDS = 0.15f;
/// How quickly the measured speed of a drag follows the pointer.
constexpr float SPEED_SMOOTHING = 18;

} // namespace

void ScrollView::Build()
{
    GetNode().clips = true;
    content = GetNode().AddChild("Content");
    if (axis == Axis::Vertical) {
        // The content spans the view crosswise and has its pivot at its start, so its anchored
        // position is the offset itself, give or take the sign.
        content->SetAnchors(ui::Anchor::TopLeft, ui::Anchor::TopRight);
        content->SetPivot(ui::Anchor::Top);
    } else {
        content->SetAnchors(ui::Anchor::BottomLeft, ui::Anchor::TopLeft);
        content->SetPivot(ui::Anchor::Left);
    }
}

void ScrollView::FitContent()
{
    const bool vertical = axis == Axis::Vertical;
    float length = 0;
    for (const auto& child : content->Children()) {
        if (child->IsActiveSelf()) {
            // A vertical view limits the width of its content, while a horizontal one lets it grow
            // freely.
            const Vec2 size = ui::Measure(*child, vertical ? GetNode().Size().x : std::numeric_limits<float>::max());
            length = std::max(length, vertical ? size.y : size.x);
        }
    }
    SetContentLength(length);
    ui::Arrange(*content);
}

void ScrollView::SetContentLength(float length)
{
    contentLength = length;
    content->SetSizeDelta(axis == Axis::Vertical ? Vec2(0, length) : Vec2(length, 0));
    // Shorter content may leave the old offset beyond the new end.
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::ViewLength() const
{
    return axis == Axis::Vertical ? GetNode().Size().y : GetNode().Size().x;
}

float ScrollView::MaxOffset() const
{
    return std::max(contentLength - ViewLength(), 0.0f);
}

void ScrollView::SetOffset(float value)
{
    OnTouched();
    MoveTo(std::clamp(value, 0.0f, MaxOffset()));
}

void ScrollView::ScrollTo(float value, double seconds)
{
    OnTouched();
    // Kept as a member so that OnWheel can build on a glide still under way.
    glideTarget = std::clamp(value, 0.0f, MaxOffset());
    glide = Animate().Float(offset, glideTarget, seconds, [this](float step) { MoveTo(step); });
}

float ScrollView::OffsetOf(const Node& node) const
{
    // The content's origin is at its start, so a centre 700 below the top in a view of 400 gives
    // 500. The result is not clamped here.
    const Vec2 centre = content->ToLocal(node.WorldRect().Centre());
    return (axis == Axis::Vertical ? -centre.y : centre.x) - ViewLength() / 2;
}

bool ScrollView::OnDragBegin(Vec2 pressPoint, Vec2 point)
{
    const Vec2 travel = glm::abs(point - pressPoint);
    // Accepts the drag only if it runs mainly along this view's axis; an exact diagonal counts as
    // vertical.
    dragging = (travel.y >= travel.x) == (axis == Axis::Vertical);
    // Makes the first OnDrag at the same point yield the present offset, so the content does not
    // jump.
    grip = offset - Along(point);
    previousOffset = offset;
    return dragging;
}

void ScrollView::OnDrag(Vec2 point)
{
    const float wanted = grip + Along(point);
    // Within the range the overshoot is 0. A wanted offset of -40 becomes -40 + 26 = -14.
    MoveTo(wanted - Overshoot(wanted) * (1 - RESISTANCE));
}

void ScrollView::OnDragEnd()
{
    dragging = false;
}

void ScrollView::OnTouched()
{
    glide.Kill();
    velocity = 0;
}

void ScrollView::OnWheel(float notches)
{
    if (!dragging) {
        // Quick notches add up: a second one during the glide starts from the target, giving 440
        // instead of a little over 220.
        ScrollTo((glide.IsPlaying() ? glideTarget : offset) - notches * WHEEL_STEP, WHEEL_SECONDS);
    }
}

void ScrollView::Update()
{
    const float seconds = Time::Delta();
    if (dragging && seconds > 0) {
        // At 60 frames per second each frame moves the speed 0.3 of the way to the latest one, so
        // holding still before letting go lets it fade.
        velocity = Lerp(velocity, (offset - previousOffset) / seconds, Clamp01(seconds * SPEED_SMOOTHING));
        previousOffset = offset;
    } else if (!dragging && !glide.IsPlaying()) {
        Coast(seconds);
    }
}

float ScrollView::Along(Vec2 world) const
{
    const Vec2 local = GetNode().ToLocal(world);
    // The signs make the content follow the pointer: moving up or to the left raises the offset.
    return axis == Axis::Vertical ? local.y : -local.x;
}

float ScrollView::Overshoot(float value) const
{
    return value - std::clamp(value, 0.0f, MaxOffset());
}

void ScrollView::Coast(float seconds)
{
    const float overshoot = Overshoot(offset);
    if (velocity == 0 && overshoot == 0) {
        return;
    }
    // Beyond an end the speed dies much faster, so the spring wins. The exponential makes the
    // decay independent of the frame rate.
    velocity *= std::exp(-seconds * (overshoot == 0 ? FRICTION : 2 * SPRING));
    if (std::abs(velocity) < RESTING_SPEED) {
        velocity = 0;
    }
    // The last half unit is dropped, as the exponential alone would not reach 0.
    const float remaining = std::abs(overshoot) < 0.5f ? 0 : overshoot * std::exp(-seconds * SPRING);
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()) + remaining + velocity * seconds);
}

void ScrollView::MoveTo(float value)
{
    content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2(0, value) : Vec2(-value, 0));
    // The new offset is stored before the event, so listeners already read it.
    if (std::exchange(offset, value) != value) {
        onScrolled.Raise();
    }
}

namespace ui {

Element Scroll(Element content, ScrollView::Axis axis)
{
    content = axis == ScrollView::Axis::Vertical ? content.FillWidth() : content.FillHeight();
    return Element().Fill().Do([content, axis](Node& node) {
        auto& view = node.Add<ScrollView>(axis);
        content.Build(view.Content());
        // The content can be measured only once the view has its size, so it is fitted each time
        // the view is arranged.
        node.Get<LayoutBox>()->onArranged.Subscribe(&view, &ScrollView::FitContent);
    });
}

} // namespace ui
