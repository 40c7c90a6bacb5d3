/*
 * Checks how touches become the list in Input, the single pointer and clicks on controls.
 * Positions are given in world units and turned into screen pixels before they reach the window.
 * Finger sends an event and plays a frame, while Push only queues one, so a test can let two
 * events meet in the same frame. Controls log their name when clicked, which shows whose press
 * counted.
 */
#include "engine/EmptyScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Element.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

using platform::EventType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Touches : testing::Test {
    /// Plays a frame after it.
    void Finger(EventType type, int finger, Vec2 world)
    {
        const Vec2 pixels = Camera::WorldToScreen(world);
        scene.Send({.type = type, .x = pixels.x, .y = pixels.y, .finger = finger});
    }
    void Push(EventType type, int finger, Vec2 world)
    {
        const Vec2 pixels = Camera::WorldToScreen(world);
        scene.Host().TestWindow().Push({.type = type, .x = pixels.x, .y = pixels.y, .finger = finger});
    }
    Node& Control(const std::string& name, Vec2 centre)
    {
        // The centre comes in world units but the layout places in canvas units, hence the
        // division by the scale.
        return ui::Mount(*scene.canvas, ui::Stack()
                                            .Name(name)
                                            .Size(200)
                                            .At(centre.x / Camera::CanvasScale(), centre.y / Camera::CanvasScale())
                                            .OnClick(scene.canvas, scene.Note(name)));
    }
    /// The fingers on the screen, in order, with "+" for one that went down and "-" for one that lifted.
    static std::vector<std::string> Listed()
    {
        std::vector<std::string> listed;
        for (const Input::Touch& touch : Input::Touches()) {
            listed.push_back(std::to_string(touch.finger) + (touch.began ? "+" : "") + (touch.ended ? "-" : ""));
        }
        return listed;
    }

    // Must stay ahead of left and right: members are initialised in this order, and those two ask
    // the Camera for the scale of the running scene.
    EmptyScene scene;
    const Vec2 left = Vec2(-300, 0) * Camera::CanvasScale();
    const Vec2 right = Vec2(300, 0) * Camera::CanvasScale();
};

} // namespace

TEST_F(Touches, AFingerTapsAndScrollsAsTheMouseDoes)
{
    ui::Mount(*scene.canvas,
              ui::Scroll(ui::Column({ui::Stack().Name("row").Height(1500).OnClick(scene.canvas, scene.Note("row")),
                                     ui::Stack().Height(3000)}))
                  .Name("view"));
    auto& view = *scene.Find("view").Get<ScrollView>();
    scene.finger = 3;
    scene.Tap("row");
    // The drag must scroll and not click, so the log holds one "row", from the tap. The offset may
    // fall short of the 300 dragged.
    scene.Drag(Vec2(), Vec2(0, 300) * Camera::CanvasScale());
    EXPECT_THAT(scene.TakeLog(), ElementsAre("row"));
    EXPECT_GT(view.Offset(), 250);
    // A lifted finger stays listed for the frame in which it lifted; one more frame clears it.
    scene.Step();
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(Touches, TheFirstFingerDrivesThePointerWhileEveryTouchIsListed)
{
    Control("left", left);
    Control("right", right);
    // Two fingers that land together are seen one frame after the other.
    Push(EventType::PointerDown, 1, left);
    Finger(EventType::PointerDown, 2, right);
    EXPECT_THAT(Listed(), ElementsAre("1+"));
    EXPECT_TRUE(Input::PointerWentDown());
    scene.Step();
    EXPECT_THAT(Listed(), ElementsAre("1", "2+"));
    EXPECT_FALSE(Input::PointerWentDown());

    // The second finger moves, but the pointer stays with the first.
    Finger(EventType::PointerMove, 2, right + Vec2(1, 0));
    EXPECT_LT(glm::distance(Input::PointerWorldPosition(), left), 0.001f);
    Finger(EventType::PointerUp, 1, left);
    EXPECT_THAT(Listed(), ElementsAre("1-", "2"));
    EXPECT_TRUE(Input::PointerWentUp());
    scene.Step();
    EXPECT_THAT(Listed(), ElementsAre("2"));
    EXPECT_FALSE(Input::PointerIsHeld());

    // The finger left behind does not take the pointer over.
    Finger(EventType::PointerUp, 2, right);
    EXPECT_THAT(Listed(), ElementsAre("2-"));
    EXPECT_FALSE(Input::PointerWentUp());
    // The second finger went down and up on its control as well, but a click needs the pointer, so
    // "right" is not logged.
    EXPECT_THAT(scene.TakeLog(), ElementsAre("left"));
}

TEST_F(Touches, WithOneTouchAtATimeAFingerThatJoinsIsIgnoredToItsRelease)
{
    Input::SetMultiTouch(false);
    Control("left", left);
    Control("right", right);
    Finger(EventType::PointerDown, 1, left);
    Finger(EventType::PointerDown, 2, right);
    Finger(EventType::PointerUp, 1, left);
    // The first finger is already up here, yet the second stays ignored: it joined while another
    // was down, and that lasts until its own release.
    Finger(EventType::PointerMove, 2, right);
    EXPECT_THAT(Listed(), IsEmpty());
    Finger(EventType::PointerUp, 2, right);
    EXPECT_FALSE(Input::PointerWentUp());
    EXPECT_THAT(Listed(), IsEmpty());

    // The mouse is one of the touches.
    Finger(EventType::PointerDown, 1, left);
    // The mouse joins while finger 1 is down, so it is ignored like a second finger and "right" is
    // not clicked.
    Finger(EventType::PointerDown, platform::Event::MOUSE, right);
    Finger(EventType::PointerUp, platform::Event::MOUSE, right);
    Finger(EventType::PointerUp, 1, left);
    // Finger 2 was ignored earlier, but its release ended that, so a fresh press counts again.
    scene.finger = 2;
    scene.Tap("right");
    EXPECT_THAT(scene.TakeLog(), ElementsAre("left", "left", "right"));
}

TEST_F(Touches, GoingToTheBackgroundLiftsEveryFinger)
{
    Control("left", left);
    Finger(EventType::PointerDown, 1, left);
    Finger(EventType::PointerDown, 2, right);
    // Both fingers are reported as lifted although no release came from the window. This ends the
    // press on "left" without a click, so the log stays empty to the end.
    scene.Suspend(1);
    EXPECT_THAT(Listed(), ElementsAre("1-", "2-"));
    // What the fingers do after they were lifted is not theirs any more.
    Finger(EventType::PointerUp, 1, left);
    Finger(EventType::PointerUp, 2, right);
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(scene.log, IsEmpty());
}
