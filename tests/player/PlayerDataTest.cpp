/*
 * Checks how PlayerData and the PlayerKeys behind it store, limit and recover the player's state.
 * Most tests put a value into the save or the preferences, often one that is damaged or out of
 * range, then ask the getters what they make of it. Some kill or restart the game as well, to tell
 * what was really written from what was only in memory. The last tests cover claim keys, the
 * levels that open features and the level list of the heaven trial.
 */
#include "level/LevelManager.h"
#include "level/QuestManager.h"
#include "online/packets/CompetitionPackets.h"
#include "online/packets/TeamPackets.h"
#include "player/PlayerTest.h"

using namespace PlayerKeys;
using platform::DateTime;
using platform::TimeSpan;
using testing::ElementsAre;

namespace {

// The largest int, so adding it to a positive count overflows unless the sum is limited first.
constexpr int HUGE_COUNT = std::numeric_limits<int>::max();

// The counts a new player has. It is called before and after a restart, so it only reads and
// changes nothing.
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

    // A level still marked as in progress at a restart costs a life, which would spoil the second
    // check of five lives.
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
    // Ten coins are already there, so a plain int sum would pass the largest int and wrap to a
    // negative number. The limit of 999,999 has to be applied without forming that sum.
    Player().AddCoins(HUGE_COUNT);
    EXPECT_EQ(Player().GetCoins(), 999'999);
    Player().AddBooster(BoosterType::STAR, HUGE_COUNT);
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::STAR), 99'999);
    // A negative amount passed to an adding call must stop at zero too, and removing one more must
    // leave it there.
    Player().AddUserPower(UserPowerType::SHUFFLE, -9);
    Player().RemoveUserPower(UserPowerType::SHUFFLE);
    EXPECT_EQ(Player().GetUserPowerCount(UserPowerType::SHUFFLE), 0);
    Player().AddHealth(HUGE_COUNT);
    EXPECT_EQ(Player().GetHealth(), 99);
}

TEST(PlayerData, StoredFormsAreThoseOfExistingSaves)
{
    // A stored flag of 2 does not read as true.
    Game game{Save().With("PROD_IS_PAYING_USER", 2)};
    const platform::Preferences& store = *game.Host().preferences;
    EXPECT_FALSE(Player().IsPayingUser());

    Player().SetLevelFeatureAlreadyPresented(LevelTutorialType::CLOCK);
    EXPECT_EQ(store.GetInt("PROD_LEVEL_FEATURE_ALREADY_PRESENTED_CLOCK"), 1);

    // In a zone two hours ahead, 02:00 local is midnight UTC. Fixing both zone and clock keeps the
    // expected texts the same on every machine, and both keys get the same moment, so both expect
    // the same text.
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
    // Covers words, digits with a tail, a number too large for 64 bits, one that fits but is no
    // usable date, and values at or below zero.
    for (const char* text : {"", "soon", "12x", "99999999999999999999", "4611686018427387903", "-1", "0"}) {
        SCOPED_TRACE(text);
        for (const DateKey& key : {NEXT_HEALTH_TIME, COOKIE_POWER_FINISH_TIME, EVENT_STAR_CLASH_FINISH_TIME,
                                   LEVEL_RUSH_FINISH_DATE, DAILY_BONUS_EVENT_OPENED_DAY}) {
            // Written past the typed keys, as those would store only well-formed dates. It is
            // repeated for each text, so a fallback saved in one round cannot help the next.
            game.Host().preferences->SetString(key.name, text);
        }
        const DateTime now = TimeManager::TimeNow();
        EXPECT_EQ(Player().GetNextHealthTime(), now.AddMinutes(30));
        EXPECT_EQ(Player().GetCookiePowerFinishDate(), now.AddDays(2));
        EXPECT_EQ(Player().GetCookiePowerFinishTime(), TimeSpan::FromSeconds(1));
        EXPECT_EQ(Player().GetCookiePowerFinishTime(), TimeSpan::FromHours(1));
        EXPECT_EQ(Player().GetStarClashTime(), TimeSpan::FromHours(10));
        EXPECT_EQ(Player().GetLevelRushFinishDate(), now.AddDays(2));
        // An unreadable day of the last daily bonus counts as not opened today.
        EXPECT_TRUE(Player().IsDailyBonusReady());
    }
}

TEST(PlayerData, DurationsBeyondTheCalendarTakeTheirFallbacks)
{
    Game game;
    // Hours this far out, in either direction, would carry the finish time off the calendar. The
    // team chest then falls back to ten hours and the bolt power to one second.
    for (const int hours : {HUGE_COUNT, -HUGE_COUNT}) {
        Player().SetNextTeamChestTime({hours, hours, hours});
        EXPECT_EQ(Player().GetTeamChestTime(), TimeSpan::FromHours(10));
        Player().StartBoltPower({.hours = hours});
        EXPECT_EQ(Player().GetBoltPowerFinishTime(), TimeSpan::FromSeconds(1));
    }
}

// Each row puts a raw number into the save and names the getter that should return the corrected
// one. The stored number must be corrected as well: 21 medals read as 20, and the preferences then
// hold 20.
TEST(PlayerData, StoredCountsOutOfRangeReadAsTheNearestValidOneAndAreSavedSo)
{
    struct Row {
        // A reference to one of the PlayerKeys constants, which outlive the table.
        const IntKey& key;
        int stored;
        int reads;
        // Called anew at each start, so it asks the player of the running game and keeps no old
        // value.
        std::function<int()> get;
    };
    const auto coins = [] { return Player().GetCoins(); };
    const auto lives = [] { return Player().GetHealth(); };
    const auto rockets = [] { return Player().GetBoosterCount(BoosterType::ROCKET); };
    const auto wands = [] { return Player().GetUserPowerCount(UserPowerType::WAND); };
    const auto level = [] { return LevelManager::GetCurrentLevelNumber(); };
    const auto chestStars = [] { return Player().GetStarChestStarsCount(); };
    const auto piggyStars = [] { return Player().PiggyBankStars(); };
    const auto medals = [] { return Player().GetMedalQuestMedalCount(); };
    const auto piggy = [] { return Player().PiggyBankLevel(); };
    const auto weekly = [] { return Player().WeeklyRewardDaysCount(); };
    const auto ads = [] { return Player().GetAdsLeft(); };
    const auto challenge = [] { return Player().DailyChallengeQuestProgress(); };
    // The upper limit of the challenge's progress is the quest's own goal, so it is taken from the
    // quest table and not written out here.
    const int rockets100 = QuestManager::GetQuestRequiredCount(QuestType::ROCKETS);
    // Two saves, since a count cannot be too low and too high at once.
    const std::vector<std::vector<Row>> saves{
        {
            {REMAINING_COINS_COUNT, -999'999'999, 0, coins},
            {REMAINING_HEALTH_COUNT, HUGE_COUNT, 99, lives},
            {BOOSTER_ROCKET_COUNT, -1, 0, rockets},
            {USERPOWER_WAND_COUNT, 100'000, 99'999, wands},
            {CURRENT_LEVEL_NUMBER, 0, 1, level},
            {STAR_CHEST_CURRENT_STARS, -5, 0, chestStars},
            {PIGGYBANK_STARS, -3, 0, piggyStars},
            {MEDAL_QUEST_MEDALCOUNT, -1, 0, medals},
            {PIGGYBANK_LEVEL, 0, 1, piggy},
            {WEEKLY_REWARD_DAYS_COUNT_KEY, -HUGE_COUNT, 0, weekly},
            {ADS_LEFT_KEY, -2, 0, ads},
            {DAILY_CHALLENGE_QUEST_PROGRESS, -4, 0, challenge},
        },
        {
            {REMAINING_COINS_COUNT, 1'000'000, 999'999, coins},
            {REMAINING_HEALTH_COUNT, 100, 99, lives},
            {BOOSTER_ROCKET_COUNT, 12, 12, rockets},
            {USERPOWER_WAND_COUNT, HUGE_COUNT, 99'999, wands},
            {CURRENT_LEVEL_NUMBER, 5000, 601, level},
            {STAR_CHEST_CURRENT_STARS, 14, 14, chestStars},
            {PIGGYBANK_STARS, 5, 5, piggyStars},
            {MEDAL_QUEST_MEDALCOUNT, 21, 20, medals},
            {PIGGYBANK_LEVEL, 9, 3, piggy},
            {WEEKLY_REWARD_DAYS_COUNT_KEY, 8, 7, weekly},
            {ADS_LEFT_KEY, 9, 5, ads},
            {DAILY_CHALLENGE_QUEST_PROGRESS, HUGE_COUNT, rockets100, challenge},
        },
    };
    // Today's ads and challenge, which would otherwise start afresh.
    const int today = GameOptions().date.Day();
    for (const auto& rows : saves) {
        Save save = Save()
                        .With(ADS_DAY_KEY, today)
                        .With(DAILY_CHALLENGE_DAY, today)
                        .With(DAILY_CHALLENGE_QUEST_ID, QuestType::ROCKETS);
        for (const Row& row : rows) {
            // With returns the extended save, so the result has to be assigned back or the row
            // would be lost.
            save = save.With(row.key, row.stored);
        }
        Game game{save};
        for (int start = 0; start < 2; ++start) {
            for (const Row& row : rows) {
                SCOPED_TRACE(fmt::format("{} stored as {}, start {}", row.key.name, row.stored, start));
                EXPECT_EQ(row.get(), row.reads);
                // Looks at the raw preference, since a getter that limits on every read would pass
                // the line above without ever correcting the store.
                EXPECT_EQ(game.Host().preferences->GetInt(row.key.name), row.reads);
            }
            // What the second start reads is what the first one flushed.
            game.KillAndRestart();
            game.UntilMenu();
        }
    }
}

TEST(PlayerData, StoredIdsStayInsideTheirTables)
{
    Game game;
    // One id below zero, the first one past a table of four, and two far outside. For the quest
    // ids, which run to 8, the 4 is an ordinary value.
    for (const int id : {-7, 4, 99, HUGE_COUNT}) {
        SHOP_LIMITED_OFFER_ID.Set(id);
        SHOP_SPECIAL_OFFER_REWARD_ID.Set(id);
        DAILY_CHALLENGE_QUEST_ID.Set(static_cast<QuestType>(id));
        LEVEL_RUSH_STATE.Set(id);
        EXPECT_THAT((std::array{Player().ShopLimitedOfferRewardID(), Player().ShopSpecialOfferRewardID(),
                                Player().GetLevelRushState()}),
                    testing::Each(testing::AnyOf(0, 1, 2, 3)));
        // The cast turns a negative id into a very large number, so one comparison covers both
        // ends of 0 to 8.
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
    // Set after the token and not flushed before the kill, so these coins are expected to be gone.
    // That shows the token was written by its own call and not by some later save.
    Player().SetCoins(77);
    game.KillAndRestart();
    game.UntilMenu();
    EXPECT_EQ(Player().GetAccessToken(), "secret");
    EXPECT_EQ(Player().GetCoins(), 0);
}

TEST(PlayerData, HelpRewardsReplaceDamagedTextAndLoseTheLastOfAnId)
{
    // Text that cannot be parsed counts as an empty list, and the rewards added next replace it.
    Game game{Save().With(HELP_REWARDS_KEY, "{broken")};
    EXPECT_EQ(Player().GetHelpRewardsCount(), 0);

    PlayerData::HelpRewardList list;
    for (const char* id : {"A", "B", "A"}) {
        list.rewards.emplace_back().helpID = id;
    }
    Player().AddHelpRewards(list);
    // Of the list A, B, A only the last A goes, which leaves A, B. The lower-case "b" after it
    // matches nothing, as ids are compared with their case.
    Player().RemoveHelpReward("A");
    Player().RemoveHelpReward("b");
    const auto left = Player().GetHelpRewards().rewards;
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[0].helpID.Str() + left[1].helpID.Str(), "AB");
}

TEST(PlayerData, AnAnswersGiftsAreEachAddedOnce)
{
    Game game{};
    PlayerData::HelpRewardList list;
    for (const char* id : {"1", "2", "1", "3"}) {
        list.rewards.emplace_back().helpID = id;
    }
    // The id "1" comes twice within one answer and is added once, so four entries give three
    // rewards.
    EXPECT_EQ(Player().AddNewHelpRewards(list), 3);
    // Another answer is another claim, whose gifts no claim has had.
    EXPECT_EQ(Player().AddNewHelpRewards(list), 3);
    EXPECT_EQ(Player().GetHelpRewardsCount(), 6);
}

TEST(PlayerData, ClaimsThatAnOlderSaveMarkedGetAKeyOnceAndFreshClaimsEachTheirOwn)
{
    // A key is exactly 32 lower-case hexadecimal digits.
    const auto isKey = [](const std::string& key) {
        return key.size() == 32 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    {
        // With the old mark stored as false there is no open claim, so neither getter may make up
        // a key. The inner block ends this game before the next one starts.
        Game game{Save().With(HELP_REWARDS_CLAIM_OUT, false)};
        EXPECT_FALSE(Player().UnansweredRewardClaim() || Player().LivesClaimKey());
    }
    Game game{Save().With(SERVER_REWARD_CLAIM_ID, "7").With(HELP_REWARDS_CLAIM_OUT, true)};
    // The old mark tells only that a claim was out, so a key has to be made for it. The rewards
    // and the lives each get their own, and the two must differ.
    const auto claim = Player().UnansweredRewardClaim();
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->id, "7");
    EXPECT_TRUE(isKey(claim->key)) << claim->key;
    const auto lives = Player().LivesClaimKey();
    ASSERT_TRUE(lives.has_value());
    EXPECT_TRUE(isKey(*lives)) << *lives;
    EXPECT_NE(*lives, claim->key);
    // The mark is removed once the keys exist. After the restart the same keys must come back,
    // since a claim that changed its key would no longer be the same claim.
    EXPECT_FALSE(HELP_REWARDS_CLAIM_OUT.Exists());

    game.Restart();
    game.UntilMenu();
    EXPECT_EQ(Player().UnansweredRewardClaim().value().key, claim->key);
    EXPECT_EQ(Player().LivesClaimKey(), lives);
    EXPECT_NE(PlayerData::NewClaimKey(), PlayerData::NewClaimKey());
}

TEST(PlayerData, FeaturesOpenAtTheirLevels)
{
    // Plain function pointers work here because these checks need no PlayerData object. Each is
    // tried on both sides of its limit, for example closed at level 14 and open at 15.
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
    // Outside a trial list the number stays at 600 even for a player at 601.
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 600);

    Backend::DataStructures::JoinHeavenTrialResponse response;
    // Only 12, 40 and 77 survive. Empty parts, a letter, 0, 601 and a number too large for an int
    // are dropped, while the space before 40 does no harm.
    response.levelsString = "12,,x,0, 40,601,99999999999,77,";
    Player().ActivateHeavenTrial(response, 3);
    EXPECT_THAT(Player().HeavenTrialLevels(), ElementsAre(12, 40, 77));
    // Stage 3 is the third entry of the list, so stages count from one.
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 77);
    EXPECT_TRUE(Player().AreThereMoreHeavenTrialLevels());

    // An answer without levels keeps the list from before. Stage 4 is past its three entries and
    // stays on the last, 77, and a stage below the first gives 12.
    Player().ActivateHeavenTrial({}, 4);
    EXPECT_FALSE(Player().AreThereMoreHeavenTrialLevels());
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 77);
    Player().SetHeavenTrialStageNumber(-1);
    EXPECT_EQ(Player().GetHeavenTrialLevelNumber(), 12);
}

} // namespace
