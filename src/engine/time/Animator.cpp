/*
 * Builds tweens that carry a property of a node or component to a goal. A method pairs a getter
 * and a setter with the goal in a track, and Start stores that track with a duration and a curve
 * in a new TweenState. Every property travels as a four-part Value: a single number sits in r, a
 * pair in r and g. The getters and setters are only handed over here, so what they refer to must
 * outlast the tween's use of them.
 */
#include "engine/audio/Audio.h"
#include "engine/draw/Graphic.h"
#include "engine/time/TweenState.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/Slider.h"

namespace {

using Value = TweenState::Value;

// Negative seconds are stored as 0. The tween begins with the OutQuad curve, which at half time
// has already covered 1 - 0.5 * 0.5 = 0.75 of the way.
TweenState& Start(const Object* owner, const Object* target, TweenState::Track track, double seconds)
{
    TweenState& tween = TweenState::Create(owner, target);
    tween.track = std::move(track);
    tween.duration = std::max(seconds, 0.0);
    tween.curve = Ease::OutQuad;
    return tween;
}

// The setters unpack in this same order, x from r and y from g.
Value Pack(Vec2 vector)
{
    return {vector.x, vector.y, 0, 0};
}

/// One of a node's two-number properties.
template <Vec2 (Node::*GET)() const, void (Node::*SET)(Vec2)>
struct Property {
    // Each write replaces both numbers, so this overrides whatever a one-axis tween of the same
    // property wrote before it.
    static TweenState::Track Both(Node* node, Vec2 to)
    {
        return {[node] { return Pack((node->*GET)()); },
                [node](Value value) {
                    (node->*SET)({value.r, value.g});
                },
                Pack(to)};
    }

    static TweenState::Track OneAxis(Node* node, int axis, float to)
    {
        // The vector is read afresh at each write and only one axis replaced, so changes made to
        // the other axis meanwhile survive. With the property at (3, 8), axis 1 and value 5, it
        // writes (3, 5).
        const auto set = [node, axis](Value value) {
            Vec2 vector = (node->*GET)();
            vector[axis] = value.r;
            (node->*SET)(vector);
        };
        return {[node, axis] { return Value{(node->*GET)()[axis]}; }, set, {to}};
    }
};

using WorldPosition = Property<&Node::Position, &Node::SetPosition>;
using LocalPosition = Property<&Node::LocalPosition, &Node::SetLocalPosition>;
using AnchoredPosition = Property<&Node::AnchoredPosition, &Node::SetAnchoredPosition>;
using LocalScale = Property<&Node::Scale, &Node::SetScale>;
using RectSize = Property<&Node::Size, &Node::SetSize>;

// The mode decides what `to` means: Rotate passes the angle to arrive at, Turn the amount to turn
// by.
TweenState::Track Rotation(Node* node, float to, TweenState::Track::Mode mode)
{
    return {
        [node] { return Value{node->Rotation()}; }, [node](Value value) { node->SetRotation(value.r); }, {to}, mode};
}

constexpr int X = 0;
constexpr int Y = 1;

} // namespace

Animator::Animator(const Object* owner, Node& target) : owner(owner), target(&target), node(&target) {}

// The target stays the component while `node` is the one it sits on. Fade, Tint, Slide and Volume
// look at the target's type; movement, scale, size and rotation go to the node.
Animator::Animator(const Object* owner, Component& target) : owner(owner), target(&target), node(&target.GetNode()) {}

Tween Animator::Move(Vec2 to, double seconds) const
{
    return Tween(Start(owner, target, WorldPosition::Both(node, to), seconds));
}

Tween Animator::MoveX(float to, double seconds) const
{
    return Tween(Start(owner, target, WorldPosition::OneAxis(node, X, to), seconds));
}

Tween Animator::MoveY(float to, double seconds) const
{
    return Tween(Start(owner, target, WorldPosition::OneAxis(node, Y, to), seconds));
}

Tween Animator::LocalMove(Vec2 to, double seconds) const
{
    return Tween(Start(owner, target, LocalPosition::Both(node, to), seconds));
}

Tween Animator::LocalMoveX(float to, double seconds) const
{
    return Tween(Start(owner, target, LocalPosition::OneAxis(node, X, to), seconds));
}

Tween Animator::LocalMoveY(float to, double seconds) const
{
    return Tween(Start(owner, target, LocalPosition::OneAxis(node, Y, to), seconds));
}

Tween Animator::AnchoredMove(Vec2 to, double seconds) const
{
    return Tween(Start(owner, target, AnchoredPosition::Both(node, to), seconds));
}

Tween Animator::AnchoredMoveX(float to, double seconds) const
{
    return Tween(Start(owner, target, AnchoredPosition::OneAxis(node, X, to), seconds));
}

Tween Animator::AnchoredMoveY(float to, double seconds) const
{
    return Tween(Start(owner, target, AnchoredPosition::OneAxis(node, Y, to), seconds));
}

Tween Animator::Scale(Vec2 to, double seconds) const
{
    return Tween(Start(owner, target, LocalScale::Both(node, to), seconds));
}

Tween Animator::ScaleX(float to, double seconds) const
{
    return Tween(Start(owner, target, LocalScale::OneAxis(node, X, to), seconds));
}

Tween Animator::ScaleY(float to, double seconds) const
{
    return Tween(Start(owner, target, LocalScale::OneAxis(node, Y, to), seconds));
}

// The braces make a Vec2, which selects the other overload instead of calling this one again.
Tween Animator::Scale(float to, double seconds) const
{
    return Scale({to, to}, seconds);
}

Tween Animator::Resize(Vec2 to, double seconds) const
{
    return Tween(Start(owner, target, RectSize::Both(node, to), seconds));
}

Tween Animator::Rotate(float toDegrees, double seconds) const
{
    return Tween(Start(owner, target, Rotation(node, toDegrees, TweenState::Track::Mode::ShortTurn), seconds));
}

Tween Animator::Turn(float byDegrees, double seconds) const
{
    return Tween(Start(owner, target, Rotation(node, byDegrees, TweenState::Track::Mode::Relative), seconds));
}

Tween Animator::Fade(float to, double seconds) const
{
    // A target that is a Graphic fades by the alpha of its own colour. With any other target the
    // cast gives null and the node's alpha is used, so fading is possible for every target.
    auto* graphic = dynamic_cast<Graphic*>(target);
    float* alpha = graphic ? &graphic->color.a : &node->alpha;
    return Float([alpha] { return *alpha; }, [alpha](float value) { *alpha = value; }, to, seconds);
}

Tween Animator::Tint(Color to, double seconds) const
{
    // There is no fallback as in Fade: casting to a reference throws std::bad_cast when the target
    // is not a Graphic, before a tween is created.
    Color* color = &dynamic_cast<Graphic&>(*target).color;
    return Tween(
        Start(owner, target, {[color] { return *color; }, [color](Value value) { *color = value; }, to}, seconds));
}

Tween Animator::Slide(float to, double seconds) const
{
    // A target that is not a Slider throws std::bad_cast here. Values go through SetValue rather
    // than straight into a field.
    Slider* slider = &dynamic_cast<Slider&>(*target);
    return Float([slider] { return slider->Value(); }, [slider](float value) { slider->SetValue(value); }, to, seconds);
}

Tween Animator::Volume(float to, double seconds) const
{
    AudioSource* source = &dynamic_cast<AudioSource&>(*target);
    return Float([source] { return source->Volume(); }, [source](float value) { source->SetVolume(value); }, to,
                 seconds);
}

Tween Animator::PreferredSize(Vec2 to, double seconds) const
{
    // The box is looked up on the node, so the target may be another component beside it. The node
    // must have a LayoutBox, because the functions below use it without a check.
    const Ref<ui::LayoutBox> box = node->Get<ui::LayoutBox>();
    const auto get = [box] {
        const Vec2 size = box->GetNode().Size();
        // An unset preference starts from the actual size. With no width, a height of 40 and a
        // node of 200 by 60, the start is (200, 40).
        return Pack({box->width.value_or(size.x), box->height.value_or(size.y)});
    };
    // The first write gives both preferences a value, even one that was unset before.
    const auto set = [box](Value value) {
        box->width = value.r;
        box->height = value.g;
    };
    return Tween(Start(owner, target, {get, set, Pack(to)}, seconds));
}

// The other number-based methods end here: it adapts plain float functions to a track by keeping
// the number in r.
Tween Animator::Float(std::function<float()> get, std::function<void(float)> set, float to, double seconds) const
{
    TweenState::Track track{
        [get = std::move(get)] { return Value{get()}; }, [set = std::move(set)](Value value) { set(value.r); }, {to}};
    return Tween(Start(owner, target, std::move(track), seconds));
}

Tween Animator::Float(float from, float to, double seconds, std::function<void(float)> set) const
{
    // The getter returns the constant, so the start does not depend on the present state of what
    // is animated.
    return Float([from] { return from; }, std::move(set), to, seconds);
}
