/*
 * Mounts small interface trees on an empty scene, drives them with simulated pointer, wheel and
 * keys, and checks what reacted and where things ended up. Control makes a square that logs its
 * name when clicked, so the scene's log holds the order of clicks. Layout is in canvas units but
 * the pointer moves in world units, so points off the centre go through World.
 */
#include "engine/EmptyScene.h"
#include "engine/input/Input.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TextField.h"

#include <gmock/gmock.h>

using platform::Key;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Interface : testing::Test {
    ui::Element Control(const std::string& name)
    {
        return ui::Stack().Name(name).Size(200).OnClick(scene.canvas, scene.Note(name));
    }
    Node& Mount(const ui::Element& element) { return ui::Mount(*scene.canvas, element); }
    static Vec2 World(float x, float y) { return Vec2(x, y) * Camera::CanvasScale(); }
    // Compares centres in the canvas's own units, measured from its middle with y pointing up.
    void ExpectBox(std::string_view name, Vec2 centre, Vec2 size)
    {
        const Node& node = scene.Find(name);
        EXPECT_LT(glm::distance(scene.canvas->ToLocal(node.Position()), centre), 0.1f) << name;
        EXPECT_LT(glm::distance(node.Size(), size), 0.1f) << name;
    }

    EmptyScene scene;
};

class Numbers : public RecyclingList {
public:
    int rowsBuilt = 0;

private:
    // Uneven rows, 200 to a pair, so that an offset worked out from a single row height would
    // show.
    float RowHeight(int index) const override { return index % 2 == 0 ? 80 : 120; }
    void BuildRow(Node&, int) override { ++rowsBuilt; }
    // A reused row is renamed here, so a name such as Row9 stands for the item on show, not for
    // the node that was built for it.
    void BindRow(Node& row, int index) override { row.SetName("Row" + std::to_string(index)); }
};

} // namespace

TEST_F(Interface, ATapGoesToTheTopmostCatcherByOrderDepthAndTree)
{
    Node& first = Mount(Control("first"));
    Node& second = Mount(Control("second"));
    scene.TapAt({});
    first.depth = -1;
    scene.TapAt({});
    second.sortingOrder = 1;
    scene.TapAt({});
    second.catchesTaps = false;
    scene.TapAt({});
    // With all else equal the later sibling wins; a lower depth brings the first one forward;
    // sorting order outranks depth; and a control that does not catch taps lets them through.
    EXPECT_THAT(scene.TakeLog(), ElementsAre("second", "first", "second", "first"));

    second.catchesTaps = true;
    second.interactable = false;
    scene.TapAt({});
    EXPECT_THAT(scene.log, IsEmpty()) << "a control that does not react still shields what is below";
    EXPECT_THROW(scene.Tap("first"), DriverError);
}

TEST_F(Interface, LeavingBeingCoveredOrPausingCancelsAClick)
{
    Mount(Control("click")).Get<EventTrigger>()->onCancel.Subscribe(scene.canvas, scene.Note("cancel"));
    const Action disturbances[] = {
        [&] {
            scene.Drag("click", {0, 0});
        },
        [&] {
            // The control reaches only 100 from its middle, so this leaves it. Coming back before
            // the release does not revive the click.
            scene.MoveTo(World(300, 0));
            scene.MoveTo({});
        },
        [&] { scene.Suspend(5); },
        [&] { Mount(ui::Stack().Fill().CatchTaps()); },
    };
    for (const Action& disturb : disturbances) {
        scene.Press({});
        disturb();
        scene.Release();
    }
    EXPECT_THAT(scene.log, ElementsAre("click", "cancel", "cancel", "cancel"));
}

TEST_F(Interface, ATapWithinOneFrameIsSeenAsAPressAndThenARelease)
{
    Mount(Control("click").Fill());
    // Push only queues the event, so the press and the release sent next arrive in the same frame.
    // The release has to wait for the following step, or the press would never be seen.
    scene.Host().TestWindow().Push({.type = platform::EventType::PointerDown, .x = 5, .y = 5});
    scene.Send({.type = platform::EventType::PointerUp, .x = 5, .y = 5});
    EXPECT_TRUE(Input::PointerWentDown());
    scene.Step();
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_THAT(scene.log, ElementsAre("click"));
}

TEST_F(Interface, RowsAndColumnsShareOutTheirRoomOnce)
{
    const auto box = [](const char* name) { return ui::Stack().Name(name).Size(100); };
    Node& root = Mount(ui::Column({ui::Row({box("fixed"), box("wide").FillWidth()}).FillWidth().Gap(20),
                                   box("absent").Collapsed(), box("last"), box("pin").Pin(ui::Anchor::TopRight)})
                           .Width(520)
                           .Padding(10));
    // Padding leaves 500 of the 520. The row gives 100 to the fixed box and 20 to the gap, so the
    // wide one gets 380 and is centred at 60. The collapsed box takes no room, and the pinned one
    // sits on the corner, outside the column.
    ExpectBox("fixed", {-200, 50}, {100, 100});
    ExpectBox("wide", {60, 50}, {380, 100});
    ExpectBox("pin", {260, 110}, {100, 100});
    // A node moved by hand must stay put in later frames: layout is not redone until Arrange is
    // called, even if a box appears.
    scene.Find("last").SetLocalPosition({7, 7});
    scene.Frames(2);
    ExpectBox("last", {7, 7}, {100, 100});

    root.Find("absent")->SetActive(true);
    ui::Arrange(*scene.canvas);
    ExpectBox("last", {0, -100}, {100, 100});
}

TEST_F(Interface, ScrollingCancelsTheClickCoastsAndSpringsBack)
{
    Mount(ui::Scroll(ui::Column({Control("top").Height(1500), Control("bottom").Height(3000)})).Name("view"));
    auto& view = *scene.Find("view").Get<ScrollView>();
    scene.Drag(Vec2(), World(0, 300), 0.1);
    const float released = view.Offset();
    scene.Advance(3);
    // The content coasts on for more than 300 after the release, and the drag has not clicked the
    // control under it.
    EXPECT_GT(view.Offset(), released + 300);
    EXPECT_THAT(scene.log, IsEmpty());

    view.SetOffset(0);
    scene.Drag(Vec2(), World(0, -600));
    // Pulled beyond the top, the offset goes negative and then springs back to 0.
    EXPECT_LT(view.Offset(), 0);
    scene.Advance(2);
    EXPECT_EQ(view.Offset(), 0);

    scene.Press({});
    scene.Wheel({}, -10);
    scene.Advance(1);
    scene.Release();
    EXPECT_THAT(scene.log, IsEmpty()) << "the wheel has taken the pressed control away";
}

TEST_F(Interface, AListKeepsOnlyItsVisibleRowsAndTakesItemsWhileHidden)
{
    Ref<Numbers> list;
    Mount(ui::Stack().Size(800, 1000).With<Numbers>().Bind(list).Hidden());
    list->Reload(500);
    list->SetActive(true);
    // Rows 0 to 9 are five pairs of 200, which fill the height of 1000 exactly. They must appear
    // although the list was loaded while hidden.
    EXPECT_TRUE(scene.IsShown("Row9"));
    scene.Wheel({}, -5);
    scene.Advance(1);
    EXPECT_FALSE(scene.IsShown("Row9"));
    scene.Drag(World(0, -400), World(0, 400));
    EXPECT_TRUE(scene.IsShown("Row24"));
    list->ScrollToEnd();
    // The last row is odd and so 120 high; resting on the lower edge at -500, it is centred at
    // -440.
    ExpectBox("Row499", {0, -440}, {800, 120});
    // About ten rows fit at a time, so the limit holds only if rows are reused along the way
    // through 500 items.
    EXPECT_LE(list->rowsBuilt, 12);

    // The shorter list must also bring the view back from the far end to the top.
    list->Reload(2);
    ExpectBox("Row0", {0, 460}, {800, 80});
    EXPECT_FALSE(scene.IsShown("Row499"));
}

TEST_F(Interface, ATextFieldEditsCharactersAndKeepsItsKeysToItself)
{
    Ref<TextField> field;
    Mount(ui::Stack().Name("field").Size(600, 100).With<TextField>(TextField::Options{.limit = 6}).Bind(field));
    field->onCancelled.Subscribe(field, scene.Note("cancelled"));
    scene.Tap("field");
    scene.Type("żółw");
    scene.PressKey(Key::Left);
    scene.PressKey(Key::Backspace);
    scene.Host().window->SetClipboard("日\n\x01本語です");
    scene.Send({.type = platform::EventType::KeyDown, .key = Key::V, .control = true});
    // Backspace removed the whole ł, leaving three characters and room for three more under the
    // limit of 6. From the pasted text come 日, the line break as a space, and 本; the control
    // character is dropped without using up room.
    EXPECT_EQ(field->GetText(), "żó日 本w");

    // Selects from the cursor back to the start, so typing replaces all but the w. The markup
    // stays plain text.
    scene.Send({.type = platform::EventType::KeyDown, .key = Key::Home, .shift = true});
    scene.Type("<i>");
    EXPECT_EQ(field->GetText(), "<i>w");

    scene.Send({.type = platform::EventType::KeyDown, .key = Key::Escape});
    // The field used the key itself, so code that polls Input does not also see it as the back
    // key.
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    EXPECT_THAT(scene.log, ElementsAre("cancelled"));
    // Cancelling has ended the editing, so there is nothing left to type into.
    EXPECT_THROW(scene.Type("x"), DriverError);
}

TEST(Keys, OnlyTheBackKeyReachesAPhone)
{
    for (const auto profile : {platform::Profile::Android, platform::Profile::Apple, platform::Profile::Windows}) {
        EmptyScene scene({.launch = {.profile = profile}});
        scene.Host().TestWindow().Push({.type = platform::EventType::KeyDown, .key = Key::Escape});
        scene.Send({.type = platform::EventType::KeyDown, .key = Key::V});
        EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
        // Both keys are sent under each profile, but the ordinary one gets through only on
        // Windows.
        EXPECT_EQ(Input::KeyWentDown(Key::V), profile == platform::Profile::Windows);
    }
}
