/*
 * Checks the keys meant for developers, which open dialogs, raise counters, tour the levels and
 * take screenshots. They are expected to work under the Windows profile and to do nothing under
 * the default options. The tests press keys in a simulated game and look at the dialog, the texts
 * and the player's data that result.
 */
#include "core/app/ApplicationManager.h"
#include "level/LevelManager.h"
#include "player/PlayerData.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace {

using platform::Key;

const GameOptions DEVELOPERS_PROFILE{.profile = platform::Profile::Windows};

// Pairs each key with the node name of the dialog it opens.
constexpr std::pair<Key, const char*> DIALOG_KEYS[] = {
    {Key::S, "ShopExtraOfferDialog"}, {Key::W, "OpenGiftDialog"},       {Key::F9, "OpenBoxDialog"},
    {Key::G, "SpinWheelDialog"},      {Key::I, "MultiBoxRewardDialog"}, {Key::Y, "LimitedOfferDialog"},
    {Key::V, "OpenChestDialog"},      {Key::Z, "MenuStarsDialog"},
};

// Leaves out Q and O, which start the tour of the levels and take the screenshot, and have tests
// of their own.
void PressEveryKey(Game& game)
{
    for (const auto& [key, dialog] : DIALOG_KEYS) {
        game.PressKey(key);
    }
    for (const Key key : {Key::R, Key::E, Key::H, Key::F3}) {
        game.PressKey(key);
    }
}

TEST(DeveloperKeys, OpenTheirDialogsInTheMenu)
{
    Game game{Save(), DEVELOPERS_PROFILE};
    for (const auto& [key, dialog] : DIALOG_KEYS) {
        game.PressKey(key);
        ASSERT_NE(game.Dialog(), nullptr) << dialog;
        EXPECT_EQ(game.Dialog()->GetNode().Name(), dialog);
        // Each dialog gets a second before it is dismissed, so that the next key meets a screen
        // without one.
        game.Advance(1);
        game.DismissDialogs();
    }
    game.PressKey(Key::E);
    game.PressKey(Key::F3);
    game.Advance(8);
    EXPECT_GE(PlayerData::Instance->GetMedalQuestMedalCount(), 1);
    EXPECT_EQ(PlayerData::Instance->GetStarChestStarsCount(), 4);
}

TEST(DeveloperKeys, AreOutOfAPlayersReach)
{
    Game game;
    PressEveryKey(game);
    EXPECT_EQ(game.Dialog(), nullptr);
}

// Tries the keys in two places without a menu: at the terms, and in the first level, where the
// three moves and the empty star count must stay untouched.
TEST(DeveloperKeys, DoNothingWhereTheirTargetIsAbsent)
{
    Game game{Save::Fresh(), DEVELOPERS_PROFILE};
    PressEveryKey(game);
    EXPECT_EQ(game.Dialog(), nullptr);
    game.Tap("IAgree");
    game.UntilGameScene();
    game.UntilPlayable();
    PressEveryKey(game);
    EXPECT_EQ(game.Text("Moves"), "3");
    EXPECT_EQ(PlayerData::Instance->GetStarChestStarsCount(), 0);

    // The menu's dialogs have to manage in a level too.
    while (BaseDialog* dialog = game.Dialog()) {
        // Hiding one dialog may bring up the next, so this goes on until none is left.
        game.Advance(1);
        dialog->Hide(true);
    }
}

// A single press of Q at level 60 has to play the drafted level, move on to 61 and end in the
// menu.
TEST(DeveloperKeys, TourTheLevelsFromTheSixtieth)
{
    Game game{Save().AtLevel(60), DEVELOPERS_PROFILE};
    game.DraftLevel({"rrrr", "bbgg"});
    game.PressKey(Key::Q);
    game.UntilGameScene();
    game.Until([] { return LevelManager::GetCurrentLevelNumber() == 61; });
    EXPECT_TRUE(ApplicationManager::IsMenuScene());
}

TEST(DeveloperKeys, TakeAScreenshotAtTwiceTheSize)
{
    Game game{Save(), {.size = {180, 320}, .profile = platform::Profile::Windows, .draws = true}};
    const auto before = std::filesystem::current_path();
    const auto folder = game.Host().files->DataPath("screenshot_1.png").parent_path();
    // The screenshot is written to the working directory, so the test moves into the game's data
    // folder for the key press.
    std::filesystem::current_path(folder);
    game.GetEngine().drawsEveryFrame = true;
    game.PressKey(Key::O);
    // Put back before an assertion can end the test, because the working directory belongs to the
    // whole process.
    std::filesystem::current_path(before);

    const auto image = platform::DecodeImage(game.Host().files->Read(folder / "screenshot_1.png").value_or(""));
    ASSERT_TRUE(image);
    // The window is 180 wide and the picture 2 * 180 = 360, while the window's own surface keeps
    // its size.
    EXPECT_EQ(image->width, 360);
    EXPECT_EQ(game.Host().window->SurfaceSize().width, 180);
}

} // namespace
