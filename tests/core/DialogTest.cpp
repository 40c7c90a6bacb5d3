/*
 * Runs whole games and checks how dialogs queue, animate, close and answer keys and taps. Probe
 * dialogs write each show and hide to a shared journal while the fixture counts the closings the
 * manager announces, so a test can compare both after moving time on. The durations given to
 * Advance and the Until calls are part of the check.
 */
#include "core/app/ApplicationManager.h"
#include "core/dialogs/ApplicationExitDialog.h"
#include "core/dialogs/DownloadUpdateDialog.h"
#include "core/dialogs/MessageDialog.h"
#include "core/input/Controls.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

using enum DialogAnimationType;
using platform::Key;
using testing::ElementsAre;

// Outlives each test, so the fixture's constructor clears it; otherwise entries would carry over
// into the next test.
std::vector<std::string> journal;

class Probe : public BaseDialog {
public:
    Probe() : BaseDialog({.hidesOnBack = true}) {}

    // The type is stored before the sequences are rebuilt, so that the rebuild sees the new one.
    void Initialize(const std::string& newName, DialogAnimationType type = INSTANT_AND_SCALE)
    {
        name = newName;
        settings.animation = type;
        RebuildSequences();
    }

    int clicks = 0;

private:
    ui::Element Layout() override
    {
        return kit::Window("Probe", {kit::Button("Count").OnClick(this, [this] { ++clicks; })});
    }
    void OnShow() override { journal.push_back("show " + name); }
    void OnHide() override { journal.push_back("hide " + name); }

    std::string name;
};

struct Dialogs : testing::Test {
    Dialogs()
    {
        journal.clear();
        // Members are built before this body runs, so the game already exists when the handler is
        // tied to the engine's lifetime.
        DialogManager::OnMenuDialogClosed.Subscribe(Engine::Lifetime(), [this] { ++closes; });
    }

    Game game;
    int closes = 0;
};

// Reduces an offset to a direction, -1, 0 or 1 on each axis. Rounding first drops leftovers under
// half a unit: {0.3, -800} gives {0, -1}.
Vec2 Side(const Node& node)
{
    return glm::sign(glm::round(node.LocalPosition()));
}

TEST_F(Dialogs, AppearOneAtATimeInOrderAndByTheirOwnRoutes)
{
    // The side on which a dialog stands when it has just become current, and the side it has left
    // by. A zero pair means that it fades or scales in place.
    const struct {
        DialogAnimationType type;
        Vec2 from;
        Vec2 to;
    } routes[] = {
        {FADE, {}, {}},
        {MOVE_BOT, {0, -1}, {0, -1}},
        {INSTANT_AND_SCALE, {}, {}},
        {MOVE_FROM_LEFT, {-1, 0}, {1, 0}},
        {MOVE_FROM_TOP, {0, 1}, {0, -1}},
        {MOVE_FROM_RIGHT_TO_RIGHT, {1, 0}, {1, 0}},
    };
    std::vector<Ref<Probe>> dialogs;
    // All six are requested at once, so five have to wait their turn.
    for (const auto& route : routes) {
        dialogs.emplace_back(DialogManager::Show<Probe>("", route.type));
    }

    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        SCOPED_TRACE(i);
        const Node& node = dialogs[i]->GetNode();
        ASSERT_EQ(game.Dialog(), dialogs[i].Get());
        EXPECT_EQ(game.FindAll("Probe").size(), 1u);
        EXPECT_EQ(Side(node), routes[i].from);
        EXPECT_EQ(node.alpha < 0.5f, routes[i].type == FADE);
        EXPECT_FALSE(game.CanTap("Count"));

        game.Advance(0.7);
        EXPECT_EQ(Side(node), Vec2());
        // One product checks alpha and scale together, whichever of the two the type animates.
        EXPECT_FLOAT_EQ(node.alpha * node.Scale().x, 1);
        EXPECT_TRUE(game.CanTap("Count"));

        dialogs[i]->Hide();
        game.Advance(0.5);
        EXPECT_EQ(Side(node), routes[i].to);
        // The reference turns false once the dialog is gone. The next pass asserts its successor
        // without advancing further, so the manager must have moved on by then.
        game.Until([&] { return !dialogs[i]; }, 0.2);
    }
    EXPECT_EQ(closes, 6);
    EXPECT_FALSE(DialogManager::Instance->AreThereActiveDialogs());
}

TEST_F(Dialogs, CloseOnlyOnce)
{
    Probe& probe = game.Open<Probe>("a");
    probe.Hide(true);
    probe.Hide(true);
    // The lookup must miss at once, before any time has passed for the closing animation.
    EXPECT_EQ(DialogManager::Instance->Find<Probe>(), nullptr);
    game.Advance(1);
    EXPECT_THAT(journal, ElementsAre("show a", "hide a"));
    EXPECT_EQ(closes, 1);
}

TEST_F(Dialogs, ClearingTheQueueShowsNoneOfItAndSparesTheCurrentOne)
{
    const Ref current = &game.Open<Probe>("a");
    const Ref waiting = &DialogManager::Show<Probe>("b");
    DialogManager::Show<Probe>("c");
    DialogManager::Instance->ClearQueue();
    game.Advance(1);
    // Dialogs dropped from the queue get OnHide in queue order without ever having had OnShow, so
    // an OnHide must not rely on it.
    EXPECT_THAT(journal, ElementsAre("show a", "hide b", "hide c"));
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(current->IsAtRest());
}

TEST_F(Dialogs, ASceneLoadTakesThemAllAndLeavesTheManagerReady)
{
    game.Open<Probe>("a");
    DialogManager::Show<Probe>("b");
    ApplicationManager::Instance->StartMenuScene();
    game.UntilMenu();
    EXPECT_EQ(game.Dialog(), nullptr);
    game.Open<Probe>("c");
    // Unlike ClearQueue, a scene load runs no OnHide, neither for the shown dialog nor for the
    // waiting one.
    EXPECT_THAT(journal, ElementsAre("show a", "show c"));
}

TEST_F(Dialogs, ObeyTheBackKeyAndTheBackgroundOnlyIfTheyAllowIt)
{
    const Vec2 outside{0, -4.9f};
    game.Open<DownloadUpdateDialog>();
    game.PressKey(Key::Escape);
    game.TapAt(outside);
    game.Tap("Download");
    game.Advance(1);
    EXPECT_THAT(game.Host().TestDevice().openedUrls, ElementsAre(game.Host().settings.links.playStore));
    game.Tap("DownloadUpdateDialog/Close");

    game.Open<MessageDialog>("Title", "Words");
    game.TapAt({});
    game.Advance(1);
    EXPECT_EQ(game.Text("Message"), "Words");
    game.TapAt(outside);
    game.UntilNoDialog(0.2);
}

TEST_F(Dialogs, EscapeAsksBeforeLeavingAndExitSaves)
{
    // The second press must not queue a second exit dialog behind the first.
    game.PressKey(Key::Escape);
    game.PressKey(Key::Escape);
    game.UntilDialog<ApplicationExitDialog>(1);
    EXPECT_EQ(DialogManager::Instance->QueueLength(), 0u);
    game.PressKey(Key::Escape);
    game.UntilNoDialog(0.2);

    game.PressKey(Key::Escape);
    // Nothing here saves the value explicitly, so it survives the kill only if the Exit button
    // saves.
    game.Host().preferences->SetInt("Mark", 7);
    game.Tap("ApplicationExitDialog/Exit");
    EXPECT_TRUE(game.GetEngine().HasQuit());
    game.KillAndRestart();
    EXPECT_EQ(game.Host().preferences->GetInt("Mark"), 7);
}

TEST_F(Dialogs, AButtonActsOnceWhenTappedAndNotWhenDraggedOffOrLocked)
{
    const Probe& probe = game.Open<Probe>("a");
    const Node& button = game.Find("Count");
    const auto clickSounds = [this] { return std::ranges::count(game.Sounds(), "fx/UI_BUTTON_CLICK"); };

    game.Press(button.Position());
    game.Advance(0.2);
    EXPECT_FLOAT_EQ(button.Scale().x, 0.9f);
    // Sliding off before the release has to cancel the click.
    game.MoveTo(button.Position() + Vec2{0, 2});
    game.Release();
    game.Advance(0.5);

    Controls::Instance->inputLocked = true;
    game.TapAt(button.Position());
    Controls::Instance->inputLocked = false;
    // Neither the drag nor the locked tap may count or make a sound.
    EXPECT_EQ(probe.clicks, 0);
    EXPECT_EQ(clickSounds(), 0);

    game.Tap("Count");
    game.Advance(0.5);
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_EQ(button.Scale(), Vec2(1, 1));
}

} // namespace
