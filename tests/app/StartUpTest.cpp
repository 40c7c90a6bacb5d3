/*
 * Checks how the game starts and how it moves between scenes. The StartUp tests cover the terms,
 * damaged saves, the developer's button and the size of the surface; the SceneFlow tests cover
 * queued actions, daily counting, failed levels, saving and the loading screen. Many of them
 * restart the simulated game, so that what they then see comes from stored data and not from
 * memory.
 */
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/app/ResolutionScript.h"
#include "core/dialogs/MessageDialog.h"
#include "core/screen/BackgroundManager.h"
#include "engine/scene/Scenes.h"
#include "level/LevelManager.h"
#include "level/data/LevelData.h"
#include "level/data/LevelEndedData.h"
#include "level/data/LevelImporter.h"
#include "platform/PreferencesFormat.h"
#include "player/PlayerData.h"
#include "support/Game.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using platform::Key;

// Both files lie in the data folder. One that cannot be read is kept under its own name with
// `.damaged-1` added.
constexpr const char* PREFERENCES = "preferences";
constexpr const char* PREVIOUS = "preferences.previous";
using testing::ElementsAre;

TEST(StartUp, TheTermsWaitAndThenLeadToTheFirstLevel)
{
    Game game{Save::Fresh()};
    game.Tap("PrivacyPolicy");
    // Reading the policy is not consent: even after ten seconds the terms are still there and no
    // loading has begun.
    game.Advance(10);
    EXPECT_THAT(game.Host().TestDevice().openedUrls, ElementsAre(game.Host().settings.links.privacyPolicy));
    EXPECT_TRUE(ApplicationManager::IsInitialScene());
    EXPECT_FALSE(Loading::Instance->IsShown());
    EXPECT_TRUE(game.CanTap("IAgree"));

    // The terms return after a restart because nothing was agreed to. The restart after IAgree
    // leads straight to the menu.
    game.KillAndRestart();
    game.Tap("IAgree");
    game.Until(ApplicationManager::IsGameScene, 1.6);
    EXPECT_TRUE(Loading::Instance->IsShown());
    game.UntilGameScene();
    EXPECT_EQ(LevelManager::Instance->CurrentLevelData().levelNumber, 1);
    game.UntilPlayable();

    game.KillAndRestart();
    game.UntilMenu();
}

TEST(StartUp, ASavedGameThatCannotBeReadIsToldOfOnceAndKept)
{
    // Holds the bytes of both files before the start, where `nullopt` means that the file is
    // absent.
    struct Case {
        std::optional<std::string> save;
        std::optional<std::string> previous;
        /// The file that the player is told of, if any.
        const char* keptAs;
    };
    // A small save in the real format. Its one entry is enough for the game to skip the terms and
    // reach the menu.
    const std::string good = platform::EncodePreferences({{"PROD_APP_OPENED_FIRST_TIME_KEY", 0}});
    const Case cases[] = {
        {"damaged", std::nullopt, "preferences.damaged-1"},
        {"damaged", "also damaged", "preferences.damaged-1"},
        {std::nullopt, "damaged", "preferences.previous.damaged-1"},
        // A good copy is used without a word.
        {"damaged", good, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.keptAs ? test.keptAs : "a good copy");
        platform::TemporaryFolder home;
        std::filesystem::path data;
        {
            // This host exists only to tell where the data folder lies, and is gone before the
            // files are written.
            platform::HeadlessHost host{{.home = home.Path()}};
            data = host.files->DataFolder();
        }
        for (const auto& [name, bytes] : {std::pair(PREFERENCES, test.save), std::pair(PREVIOUS, test.previous)}) {
            // Removing the file first makes sure that a `nullopt` case really starts without it.
            std::filesystem::remove(data / name);
            if (bytes) {
                std::ofstream(data / name, std::ios::binary) << *bytes;
            }
        }
        Game game{Save::Fresh(), {.boots = false, .home = home.Path()}};
        if (!test.keptAs) {
            game.UntilMenu();
            EXPECT_FALSE(game.Dialog<MessageDialog>());
            continue;
        }
        game.UntilDialog<MessageDialog>();
        // The message comes before the terms, so that the player learns why a new game begins.
        EXPECT_FALSE(game.IsShown("TermsOfUse"));
        EXPECT_THAT(game.Text("MessageDialog/Message"),
                    testing::AllOf(testing::HasSubstr("could not be read"), testing::HasSubstr("new game"),
                                   testing::HasSubstr((data / test.keptAs).string())));
        game.Tap("MessageDialog/OK");
        game.Tap("TermsOfUse/IAgree");
        game.UntilGameScene();
        // Each damaged file is kept byte for byte. When both are damaged the message names just
        // the first, but both must be there.
        for (const auto& [name, bytes] : {std::pair(PREFERENCES, test.save), std::pair(PREVIOUS, test.previous)}) {
            if (bytes) {
                EXPECT_EQ(platform::ReadFile(data / (std::string(name) + ".damaged-1")), *bytes);
            }
        }

        // The second start finds a readable save, so neither the message nor the terms may return.
        game.Restart();
        game.Advance(3);
        EXPECT_FALSE(game.Dialog<MessageDialog>());
        EXPECT_FALSE(game.IsShown("TermsOfUse"));
    }
}

TEST(StartUp, ADeveloperBuildWaitsForItsButton)
{
    Game game{Save(), {.developer = true, .boots = false}};
    // Five seconds without a tap must not get past the boot scene.
    game.Advance(5);
    EXPECT_EQ(Scenes::ActiveName(), ApplicationManager::BOOT_SCENE_NAME);
    game.Tap("DeveloperConfirmation");
    game.UntilMenu();
}

TEST(StartUp, ALargeSurfaceIsDrawnSmaller)
{
    // Each row pairs a display with the surface expected for it, in the same proportions. A width
    // of 720 is kept, 1440 and 1200 shrink to 0.7 (1440 * 0.7 = 1008), and 1080 becomes 800, which
    // turns the height of 1920 into about 1422.
    const std::pair<platform::Size, platform::Size> cases[] = {
        {{720, 1280}, {720, 1280}},
        {{1080, 1920}, {800, 1422}},
        {{1440, 2560}, {1008, 1792}},
        {{1200, 1920}, {840, 1344}},
    };
    for (const auto& [display, expected] : cases) {
        const Game game{Save().Without(ResolutionScript::TIMED_OUT_KEY), {.size = display}};
        EXPECT_EQ(game.Host().window->SurfaceSize().width, expected.width);
        EXPECT_EQ(game.Host().window->SurfaceSize().height, expected.height);
    }
}

TEST(SceneFlow, QueuedActionsRunLastToFirstOverTheOldSceneAndAFailureIsRetried)
{
    Game game;
    // The reference turns false once the old scene is destroyed, which shows the first action
    // whether it ran in time.
    const Ref oldScene = BackgroundManager::Instance;
    std::string order;
    bool fails = true;
    Loading::Instance->PerformOnShow([&] { order += oldScene ? "a" : "late"; });
    Loading::Instance->PerformOnShow([&] {
        // `std::exchange` clears the flag as it reads it, so the action throws on its first run
        // only.
        if (std::exchange(fails, false)) {
            throw std::runtime_error("not yet");
        }
        order += "b";
    });
    Loading::Instance->PerformOnShow([&] { order += "c"; });

    game.toleratesErrors = true;
    // The first load runs c, fails at b and still runs a, giving "ca". Only b is left in the
    // queue, so the second load adds just that: "cab".
    for (const char* expected : {"ca", "cab"}) {
        ApplicationManager::Instance->StartMenuScene();
        game.UntilMenu();
        EXPECT_EQ(order, expected);
    }
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("not yet")));
}

TEST(SceneFlow, EachNewDayCountsOnceTowardsTheWeeklyGift)
{
    constexpr double DAY = 24 * 3600;
    Game game;
    // Restarts the game after the given time and returns the count that the menu then shows.
    const auto daysAfter = [&game](double seconds) {
        game.Restart(seconds);
        game.UntilMenu();
        return PlayerData::Instance->WeeklyRewardDaysCount();
    };
    const int first = daysAfter(0);
    EXPECT_EQ(daysAfter(DAY), first + 1);
    // An hour later is still the same day, so the count stays.
    EXPECT_EQ(daysAfter(3600), first + 1);
    for (int day = 0; day < 6; ++day) {
        daysAfter(DAY);
    }
    // Eight steps of a day have passed by now, yet the count stands at 6 and the gift is ready.
    EXPECT_EQ(daysAfter(DAY), 6);
    EXPECT_TRUE(PlayerData::Instance->WeeklyRewardAvaliable());
}

TEST(SceneFlow, ALevelThatCannotBeSetUpIsReportedAndCostsNothing)
{
    // The first spoils the data of level 1, and the second registers a prefab that builds nothing.
    const Action breakages[] = {
        [] { (*LevelImporter::Drafts)[1] = "{ no level"; },
        [] { Templates::Register("GamePrefabs/Broken", [](Node&) {}); },
    };
    for (const Action& breakLevel : breakages) {
        Game game{Save().AtLevel(1).WithLives(3)};
        breakLevel();
        game.toleratesErrors = true;
        ApplicationManager::Instance->StartGameScene();
        game.UntilMenu();
        EXPECT_EQ(game.TakeErrors().size(), 1u);

        // Lives are read after a restart, so that a life taken in the stored data would show as
        // well.
        game.KillAndRestart();
        game.UntilMenu();
        EXPECT_EQ(PlayerData::Instance->GetHealth(), 3);
    }
}

TEST(SceneFlow, EscapeDoesNothingUntilTheMenuIsUncovered)
{
    Game game{Save(), {.boots = false}};
    // The menu scene is active here but still covered, and that is the moment at which Escape is
    // pressed.
    game.Until(ApplicationManager::IsMenuScene);
    game.PressKey(Key::Escape);
    game.UntilMenu();
    EXPECT_EQ(game.Dialog(), nullptr);
}

TEST(SceneFlow, GoingToTheBackgroundSaves)
{
    Game game;
    PlayerData::Instance->SetCoins(42);
    // The coins are expected to survive the kill because of the save made here.
    game.Suspend(1);
    game.KillAndRestart();
    game.UntilMenu();
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 42);
}

TEST(SceneFlow, AShowDuringAHideEndsUpCoveringTheScreen)
{
    Game game;
    Loading::Instance->Show(false);
    game.Advance(1);
    Loading::Instance->Hide();
    // The hide is still running when the next show begins. Its end must not uncover the screen, so
    // the alpha has to come back to 1.
    game.Advance(0.2);
    Loading::Instance->Show(false);
    game.Advance(1);
    EXPECT_TRUE(Loading::Instance->IsShown());
    EXPECT_EQ(Loading::Instance->GetNode().alpha, 1);
}

TEST(SceneFlow, TheMenuKeepsAFinishedChaptersSceneryUntilTheNextLoad)
{
    Game game{Save().AtLevel(101)};
    EXPECT_EQ(BackgroundManager::Instance->ShownName(), "bg3");

    const Ref oldScene = BackgroundManager::Instance;
    const auto result = std::make_shared<LevelEndedData>();
    result->levelCompleted = true;
    result->levelNumber = 100;
    ApplicationManager::Instance->StartMenuScene(result);
    // Waits until the old scene is gone, so that the name is read from the new one. Having just
    // finished level 100 it still shows `bg2`, though level 101 already calls for `bg3`.
    game.Until([&] { return !oldScene; });
    EXPECT_EQ(BackgroundManager::Instance->ShownName(), "bg2");
    BackgroundManager::Instance->LoadBackground();
    EXPECT_EQ(BackgroundManager::Instance->ShownName(), "bg3");
}

} // namespace
