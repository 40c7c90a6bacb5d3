#include "online/packets/CompetitionPackets.h"
#include "online/packets/TeamPackets.h"
#include "player/PlayerTest.h"

using namespace PlayerKeys;
using platform::DateTime;
using platform::TimeSpan;
using testing::ElementsAre;

namespace {

constexpr int HUGE_COUNT = std::numeric_limits<int>::max();

void ExpectStartingStock()
{
    EXPECT_EQ(Player().GetHealth(), 5);
    EXPECT_EQ(Player().GetCoins(), 0);
    for (int type = 0; type < BOOSTER_TYPE_COUNT; ++type) {
        EXPECT_EQ(Player().GetBoosterCount(static_cast<BoosterType>(type)), 3);
    }
    for (int type = 0; type < USER_POWER_TYPE_COUNT; ++type) {
        EXPECT_EQ(Player().GetUserPowerCount(static_cast<UserPowerType>(type)), 4);
    }
}

TEST(PlayerData, FirstStartGivesTheStartingStockAndARestartKeepsIt)
{
    Game game{Save::Fresh()};
    game.Tap("TermsOfUse/IAgree");
    game.UntilGameScene();
    ExpectStartingStock();

    Player().SetIsGameInProgress(false);
    game.Restart();
    game.UntilMenu();
    ExpectStartingStock();
}

TEST(PlayerData, CountsAreClampedWithoutWrappingRound)
{
    Game game{Save().WithCoins(30)};
    Player().RemoveCoins(50);
    EXPECT_EQ(Player().GetCoins(), 0);
    Player().AddCoins(10);
    Player().AddCoins(HUGE_COUNT);
    EXPECT_EQ(Player().GetCoins(), 999'999);
    Player().AddBooster(BoosterType::STAR, HUGE_COUNT);
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::STAR), 99'999);
    Player().AddUserPower(UserPowerType::SHUFFLE, -9);
    Player().RemoveUserPower(UserPowerType::SHUFFLE);
    EXPECT_EQ(Player().GetUserPowerCount(UserPowerType::SHUFFLE), 0);
    Player().AddHealth(HUGE_COUNT);
    EXPECT_EQ(Player().GetHealth(), 99);
}

TEST(PlayerData, StoredFormsAreThoseOfExistingSaves)
{
    Game game{Save().With("PROD_IS_PAYING_USER", 2)};
    const platform::Preferences& store = *game.Host().preferences;
    EXPECT_FALSE(Player().IsPayingUser());

    Player().SetLevelFeatureAlreadyPresented(LevelTutorialType::CLOCK);
    EXPECT_EQ(store.GetInt("PROD_LEVEL_FEATURE_ALREADY_PRESENTED_CLOCK"), 1);

    game.Host().TestClock().SetZone(TimeSpan::FromHours(2));
    SetClock(game, {2000, 1, 1, 2, 0, 0});
    Player().SetDailyAdWatched();
    Player().SetPreviousLoginTime({2000, 1, 1, 2, 0, 0});
    EXPECT_EQ(store.GetString("PROD_DAILY_AD_OPENED_DAY"), "-8592549220854775808");
    EXPECT_EQ(store.GetString("PROD_PREVIOUS_LOGIN_TIME_KEY"), "-8592549220854775808");
}

TEST(PlayerData, UnreadableDatesTakeTheirFallbacks)
{
    Game game;
    for (const char* text : {"", "soon", "12x", "99999999999999999999", "4611686018427387903", "-1", "0"}) {
        SCOPED_TRACE(text);
        for (const DateKey& key : {NEXT_HEALTH_TIME, COOKIE_POWER_FINISH_TIME, EVENT_STAR_CLASH_FINISH_TIME,
                                   LEVEL_RUSH_FINISH_DATE, DAILY_BONUS_EVENT_OPENED_DAY}) {
            game.Host().preferences->SetString(key.name, text);
        }
        const DateTime now = TimeManager::TimeNow();
        EXPECT_EQ(Player().GetNextHealthTime(), now.AddMinutes(30));
        EXPECT_EQ(Player().GetCookiePowerFinishDate(), now.AddDays(2));
        EXPECT_EQ(Player().GetCookiePowerFinishTime(), TimeSpan::FromSeconds(1));
        EXPECT_EQ(Player().GetCookiePowerFinishTime(), TimeSpan::FromHours(1));
        EXPECT_EQ(Player().GetStarClashTime(), TimeSpan::FromHours(10));
        EXPECT_EQ(Player().GetLevelRushFinishDate(), now.AddDays(2));
        EXPECT_TRUE(Player().IsDailyBonusReady());
    }
}

TEST(PlayerData, DurationsBeyondTheCalendarTakeTheirFallbacks)
{
    Game game;
    for (const int hours : {HUGE_COUNT, -HUGE_COUNT}) {
        Player().SetNextTeamChestTime({hours, hours, hours});
        EXPECT_EQ(Player().GetTeamChestTime(), TimeSpan::FromHours(10));
        Player().StartBoltPower({.hours = hours});
        EXPECT_EQ(Player().GetBoltPowerFinishTime(), TimeSpan::FromSeconds(1));
    }
}

TEST(PlayerData, StoredIdsStayInsideTheirTables)
{
    Game game;
    for (const int id : {-7, 4, 99, HUGE_COUNT}) {
        SHOP_LIMITED_OFFER_ID.Set(id);
        SHOP_SPECIAL_OFFER_REWARD_ID.Set(id);
        DAILY_CHALLENGE_QUEST_ID.Set(static_cast<QuestType>(id));
        LEVEL_RUSH_STATE.Set(id);
        EXPECT_THAT((std::array{Player().ShopLimitedOfferRewardID(), Player().ShopSpecialOfferRewardID(),
                                Player().GetLevelRushState()}),
                    testing::Each(testing::AnyOf(0, 1, 2, 3)));
        EXPECT_LE(static_cast<unsigned>(Player().DailyChallengeQuestId()), 8U);
    }
}

TEST(PlayerData, TheAccessTokenIsSavedAtOnceForItsOwnerAlone)
{
    Game game;
    Player().SetAccessToken("secret");
    const auto saved = game.Host().files->DataPath("preferences");
    EXPECT_EQ(std::filesystem::status(saved).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Player().SetCoins(77);
    game.KillAndRestart();
    game.UntilMenu();
    EXPECT_EQ(Player().GetAccessToken(), "secret");
    EXPECT_EQ(Player().GetCoins(), 0);
}

TEST(PlayerData, HelpRewardsReplaceDamagedTextAndLoseTheLastOfAnId)
{
    Game game{Save().With(HELP_REWARDS_KEY, "{broken")};
    EXPECT_EQ(Player().GetHelpRewardsCount(), 0);

    PlayerData::HelpRewardList list;
    for (const char* id : {"A", "B", "A"}) {
        list.rewards.emplace_back().helpID = id;
    }
    Player().AddHelpRewards(list);
    Player().RemoveHelpReward("A");
    Player().RemoveHelpReward("b");
    const auto left = Player().GetHelpRewards().rewards;
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[0].helpID.Str() + left[1].helpID.Str(), "AB");
}

TEST(PlayerData, HelpRewardsAreAddedOnceAndOnlyTheLatestIdsAreRemembered)
{
    Game game{Save().With(std::string(ADDED_HELP_REWARDS.name), std::string("{damaged"))};
    const auto gifts = [](int first, int last) {
        PlayerData::HelpRewardList list;
        for (int id = first; id <= last; ++id) {
            list.rewards.emplace_back().helpID = std::to_string(id);
        }
        return list;
    };
    const int remembered = static_cast<int>(ADDED_HELP_REWARDS.capacity);
    EXPECT_EQ(Player().AddNewHelpRewards(gifts(1, 3)), 3);
    EXPECT_EQ(Player().AddNewHelpRewards(gifts(2, remembered + 5)), remembered + 2);
    EXPECT_EQ(Player().AddNewHelpRewards(gifts(6, remembered + 5)), 0);
    EXPECT_EQ(Player().AddNewHelpRewards(gifts(1, 5)), 5);
    EXPECT_EQ(Player().GetHelpRewardsCount(), remembered + 10);
}

TEST(PlayerData, FeaturesOpenAtTheirLevels)
{
    const std::pair<bool (*)(), int> gates[] = {
        {PlayerData::MeetsFreeTimedBoostersRequirements, 15}, {PlayerData::MeetsFreeSpinningWheelRequirements, 16},
        {PlayerData::MeetsAdsLevelRequirements, 16},          {PlayerData::MeetsPiggyBankLevelRequirements, 33},
        {PlayerData::MeetsDailyChallengeRequirements, 40},
    };
    Game game;
    for (const auto& [isOpen, level] : gates) {
        CURRENT_LEVEL_NUMBER.Set(level - 1);
        EXPECT_FALSE(isOpen()) << level;
        CURRENT_LEVEL_NUMBER.Set(level);
        EXPECT_TRUE(isOpen()) << level;
    }
}

TEST(HeavenTrialLevels, BadPartsAreSkippedAndEveryStageIsPlayable)
{
    Game game{Save().AtLevel(601)};
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 600);

    Backend::DataStructures::JoinHeavenTrialResponse response;
    response.levelsString = "12,,x,0, 40,601,99999999999,77,";
    Player().ActivateHeavenTrial(response, 3);
    EXPECT_THAT(Player().HeavenTrialLevels(), ElementsAre(12, 40, 77));
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 77);
    EXPECT_TRUE(Player().AreThereMoreHeavenTrialLevels());

    Player().ActivateHeavenTrial({}, 4);
    EXPECT_FALSE(Player().AreThereMoreHeavenTrialLevels());
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 77);
    Player().SetHeavenTrialStageNumber(-1);
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 12);
}

} // namespace
