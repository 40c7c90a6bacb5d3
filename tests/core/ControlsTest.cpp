/*
 * Sends touches of two fingers to Controls and checks its flags, touch position and hit tests
 * after each event. Two targets stand left and right of the middle, and the flags are read as a
 * short text. Presses and releases last until the next frame, so the tests step the scene between
 * them.
 */
#include "core/input/Controls.h"

#include "engine/EmptyScene.h"
#include "engine/input/Collider.h"
#include "engine/ui/Element.h"

#include <gmock/gmock.h>

namespace {

using platform::EventType;

struct TwoFingers : testing::Test {
    Node& Target(std::string name, float x)
    {
        return ui::Mount(*scene.canvas, ui::Stack().Name(std::move(name)).Size(200).At(x, 0).With<Collider>());
    }
    Vec2 Screen(const Node& node) const { return Camera::WorldToScreen(node.Position()); }
    void Finger(EventType type, int finger, const Node& node)
    {
        scene.Send({.type = type, .x = Screen(node).x, .y = Screen(node).y, .finger = finger});
    }
    /// Pressed, released and held, then whether either target is being touched.
    std::string Flags() const
    {
        const Controls& controls = *Controls::Instance;
        return std::string(controls.touchDown ? "D" : "-") + (controls.touchUp ? "U" : "-") +
               (controls.isDragging ? "H" : "-") + " " + (controls.IsTouching(left) ? "L" : "-") +
               (controls.IsTouching(right) ? "R" : "-") + (controls.Multitouch() ? " two" : "");
    }

    // Has to come before the targets, which are mounted on its canvas as the members are
    // initialised in order.
    EmptyScene scene;
    Node& left = Target("left", -300);
    Node& right = Target("right", 300);
    Controls& controls = Scenes::Root().AddChild("Controls").Add<Controls>();
};

} // namespace

TEST_F(TwoFingers, OnAPhoneTheFirstTouchDrivesTheFlagsAndTheHitTestLooksUnderEach)
{
    Finger(EventType::PointerDown, 1, left);
    EXPECT_EQ(Flags(), "D-H L-");
    // The second finger sets no new press, and the position stays with the first.
    Finger(EventType::PointerDown, 2, right);
    EXPECT_EQ(Flags(), "--H LR two");
    EXPECT_EQ(controls.TouchPosition(), Screen(left));

    // Once the first lifts, the second is the first touch, and its release is a release too.
    Finger(EventType::PointerUp, 1, left);
    // The lifted finger still counts in the frame of its release; it is gone after the step.
    EXPECT_EQ(Flags(), "-UH LR two");
    scene.Step();
    EXPECT_EQ(Flags(), "--H -R");
    EXPECT_EQ(controls.TouchPosition(), Screen(right));
    Finger(EventType::PointerUp, 2, right);
    EXPECT_EQ(Flags(), "-UH -R");
    scene.Step();
    EXPECT_EQ(Flags(), "--- --");
    EXPECT_EQ(controls.TouchPosition(), Vec2());
}
