/*
 * Follows boosters from the dialogs where they are picked, bought or won with a video to the board
 * where they land. Stock gives the player's counts, while the board's own counter tells how many
 * were brought into the level, so a free booster shows up in the second and not in the first. The
 * two prize helpers put the button's icons and the level's pieces and sounds into the same names,
 * which lets the offer be compared with what was delivered.
 */
#include "board/grid/BoardTile.h"
#include "board/objects/ComboBoardObject.h"
#include "engine/draw/Image.h"
#include "level/LevelGame.h"
#include "level/boosters/BuyBoosterDialog.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "online/ads/AdManager.h"
#include "support/Online.h"

namespace {

using enum BoosterType;

// Counts in the order rocket, barrel, star, which the expected arrays below follow.
std::array<int, 3> Stock()
{
    const PlayerData& player = *PlayerData::Instance;
    return {player.GetBoosterCount(ROCKET), player.GetBoosterCount(BARREL), player.GetBoosterCount(STAR)};
}

// Waits for the video before opening, so that the dialog has one to offer from the start.
void OpenWithVideo(Game& game)
{
    game.Until([] { return AdManager::Instance->IsRewardedVideoLoaded(); });
    game.Open<LevelPrepareDialog>();
}

/// Such as {"bolt", "cookie"} or {"barrel", "rocket"}.
using Prize = std::set<std::string>;

Prize PrizeOnTheButton(const Game& game)
{
    Prize prize;
    std::function<void(const Node&)> look = [&](const Node& node) {
        if (const Image* image = node.Get<Image>(); image && image->sprite) {
            std::string name = image->sprite.Name();
            // The longer prefix must be tried first: "icons/booster_rocket" has to become
            // "rocket", whereas "icons/" alone would leave "booster_rocket".
            for (const std::string_view prefix : {"icons/booster_", "icons/"}) {
                if (name.starts_with(prefix)) {
                    name.erase(0, prefix.size());
                    prize.insert(name);
                    break;
                }
            }
            // This icon belongs to the button itself and is no part of the prize.
            prize.erase("video_ad");
        }
        for (const auto& child : node.Children()) {
            look(*child);
        }
    };
    look(game.Find("PlayWithAd"));
    return prize;
}

Prize PrizeInTheLevel(const LevelGame& game)
{
    Prize prize;
    for (const BoardTile* tile : GameBoard::Instance->PlayableTiles()) {
        const ComboBoardObject* combo = tile->GetComboObject();
        if (dynamic_cast<const BoardObject_Rocket*>(combo)) {
            prize.insert("rocket");
        } else if (dynamic_cast<const BoardObject_Barrel*>(combo)) {
            prize.insert("barrel");
        } else if (dynamic_cast<const BoardObject_Storm*>(combo)) {
            prize.insert("star");
        }
    }
    // The timed powers are recognised by their sounds and not by a piece on the board, so the
    // level must have run for a while before this is asked.
    if (game.TimesPlayed("STORM_ELECTRIC_ITEM") > 0) {
        prize.insert("bolt");
    }
    if (game.TimesPlayed("SPLASH") > 0) {
        prize.insert("cookie");
    }
    return prize;
}

TEST(Boosters, ThoseChosenLandOnTheBoardAndLeaveTheStock)
{
    LevelGame game{LevelGame::AtLevel(7).WithBoosters(3)};
    game.Open<LevelPrepareDialog>();
    // The second tap on the barrel takes the choice back, so only the rocket and the star are used
    // up: 3, 3, 3 becomes 2, 3, 2.
    for (const char* booster : {"ROCKET", "BARREL", "STAR", "BARREL"}) {
        game.Tap(booster);
    }
    game.StartLevel();
    EXPECT_EQ(GameBoard::Instance->GetRemainingBoostersCount(), 2);
    EXPECT_TRUE(GameBoard::Instance->IsThereStarBooster());
    EXPECT_EQ(Stock(), (std::array{2, 3, 2}));

    game.LoseLevel();
    game.Tap("BARREL");
    game.Tap("TryAgain");
    game.UntilPlayable();
    EXPECT_EQ(GameBoard::Instance->GetRemainingBoostersCount(), 1);
    EXPECT_EQ(Stock(), (std::array{2, 2, 2}));
}

TEST(Boosters, AreLockedBeforeLevelSixAndIntroducedThereOnce)
{
    LevelGame game{Save().AtLevel(5)};
    game.Open<LevelPrepareDialog>();
    game.Tap("ROCKET");
    game.Advance(0.3);
    EXPECT_TRUE(game.Shows("Unlock Boosters at level 6!"));
    EXPECT_FALSE(game.IsShown("ROCKET/Tick"));

    LevelManager::SetCurrentLevelNumber(6);
    // The same level is opened twice, and the introduction may appear only the first time.
    for (const bool introduced : {true, false}) {
        game.DismissDialogs();
        game.Open<LevelPrepareDialog>();
        EXPECT_EQ(game.IsShown("BoostersIntroduction"), introduced);
    }
}

TEST(Boosters, OneThatHasRunOutCanBeBoughtAndTheOpenerComesBack)
{
    LevelGame game{LevelGame::AtLevel(7).WithBoosters(0).WithCoins(150)};
    game.Open<LevelPrepareDialog>();
    game.Tap("BARREL");
    game.Tap("Buy");
    game.UntilDialog<LevelPrepareDialog>();
    // The purchase spends all 150 coins on three barrels, which leaves nothing for the rocket
    // tapped later and so leads to the shop.
    EXPECT_EQ(game.Text("BARREL/Stock"), "3");
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 0);

    game.StartLevel();
    game.LoseLevel();
    game.Tap("ROCKET");
    game.Tap("Buy");
    game.Tap("ShopDialogInGame/Close");
    game.UntilDialog<LevelFailedDialog>();
    EXPECT_EQ(Stock(), (std::array{0, 3, 0}));
    // The failed dialog comes back after the shop, but its sound must not play again.
    EXPECT_EQ(game.TimesPlayed("GAME_LEVELFAILED"), 1);
}

TEST(PlayWithAd, TheOfferIsExplainedOnceAndThenRunsOutAcrossOpenings)
{
    LevelGame game{LevelGame::AtLevel(18).With(PlayerKeys::PLAY_WITH_AD_TUTORIAL_DISPLAYED, false)};
    OpenWithVideo(game);
    EXPECT_FALSE(game.IsShown("AdTimer"));
    game.Tap("AdTutorial");
    game.DismissDialogs();

    OpenWithVideo(game);
    game.Advance(4);
    game.DismissDialogs();
    OpenWithVideo(game);
    game.Advance(1);
    // Four seconds in the previous opening and one in this leave 5, so the countdown carries on
    // instead of starting afresh.
    EXPECT_EQ(game.Text("AdTimer"), "5");
    game.UntilGone("PlayWithAd", 6);
    game.DismissDialogs();
    OpenWithVideo(game);
    game.Advance(1);
    EXPECT_FALSE(game.IsShown("PlayWithAd"));
}

TEST(PlayWithAd, BringsTwoFreeBoostersOrTheTimedPowersOncePerLevel)
{
    std::set<bool> outcomes;
    // Chance decides between the two outcomes, so seeds are tried until both have been seen. Fixed
    // seeds keep the run repeatable, and the bound of 30 stops it if one outcome never comes.
    for (std::uint64_t seed = 1; outcomes.size() < 2; ++seed) {
        ASSERT_LT(seed, 30);
        LevelGame game{LevelGame::AtLevel(18).WithBoosters(3), {.seed = seed}};
        OpenWithVideo(game);
        game.Tap("PlayWithAd");
        WatchVideo(game);
        game.UntilGameScene();
        game.UntilPlayable();
        const bool gotBoosters = game.TimesPlayed("MOVES_COMBO_SPAWN") > 0;
        outcomes.insert(gotBoosters);
        // The timed powers are not boosters on the board, hence 0 for them. The stock stays at 3
        // each either way, as the prize is free.
        EXPECT_EQ(GameBoard::Instance->GetRemainingBoostersCount(), gotBoosters ? 2 : 0);
        EXPECT_EQ(Stock(), (std::array{3, 3, 3}));

        PlayerKeys::AD_LIMIT.Set(2);
        game.LoseLevel();
        game.Advance(1);
        EXPECT_FALSE(game.IsShown("PlayWithAd"));
    }
}

TEST(PlayWithAd, TheButtonShowsInTurnEachPrizeThatTheVideoCanBringAndNoOther)
{
    // A set of sets, so neither the order of the icons nor seeing a pair again matters.
    std::set<Prize> shown;
    {
        LevelGame game{LevelGame::AtLevel(18)};
        OpenWithVideo(game);
        // Samples the button every tenth of a second for nine seconds, long enough for its prizes
        // to take their turns.
        for (double time = 0; time < 9; time += 0.1) {
            game.Advance(0.1);
            shown.insert(PrizeOnTheButton(game));
        }
    }
    std::set<Prize> brought;
    // Goes on until the video has brought as many different prizes as the button showed, or the
    // seeds run out.
    for (std::uint64_t seed = 1; brought.size() < shown.size() && seed < 60; ++seed) {
        LevelGame game{LevelGame::AtLevel(18), {.seed = seed}};
        OpenWithVideo(game);
        game.Tap("PlayWithAd");
        WatchVideo(game);
        game.UntilGameScene();
        game.UntilPlayable();
        // Gives the timed powers time to act and be heard.
        game.Advance(8);
        brought.insert(PrizeInTheLevel(game));
    }
    const std::set<Prize> prizes{{"bolt", "cookie"}, {"barrel", "rocket"}, {"barrel", "star"}, {"rocket", "star"}};
    EXPECT_EQ(shown, prizes);
    EXPECT_EQ(brought, prizes);
}

TEST(PlayWithAd, NeedsNoVideoAndPaysOnceOnTheDevelopersProfile)
{
    LevelGame game{LevelGame::AtLevel(18), {.profile = platform::Profile::Windows}};
    OpenWithVideo(game);
    // No video is watched after this tap; the level has to start by itself and the use still
    // counts once.
    game.Tap("PlayWithAd");
    game.UntilGameScene();
    game.UntilPlayable();
    EXPECT_EQ(PlayerData::Instance->PlayWithAdCountToday(), 1);
}

} // namespace
