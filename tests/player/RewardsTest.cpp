/*
 * Checks what the reward generators draw and what a grant does to the player. Sample counts the
 * items of many draws, to compare their shares with the intended odds. The tests of the "For"
 * functions pass the drawn numbers in directly and so hit the edge of each window. Seeded tests
 * repeat the draws on a second generator in the same order, so a draw added, dropped or moved
 * makes them fail. The grant tests apply rewards and read the player, the reports and the requests
 * to the test server.
 */
#include "player/PlayerTest.h"
#include "player/rewards/RewardManager.h"
#include "support/Online.h"

using namespace RewardManager;
using enum RewardType;
using testing::ElementsAre;

namespace {

constexpr int DRAWS = 40'000;

/// The items of many draws.
class Sample {
public:
    // Calls draw once per round and files each item under its type and count. The player's state
    // at this moment counts, so lives must be set before the sample is built.
    explicit Sample(const std::function<RewardItems()>& draw)
    {
        for (int i = 0; i < DRAWS; ++i) {
            for (const RewardItem& item : draw()) {
                ++seen[item.rewardType][item.rewardCount];
            }
        }
    }

    /// How many there are in a hundred draws; of any count, unless one is given.
    double Percent(std::initializer_list<RewardType> types, int onlyCount = 0)
    {
        int total = 0;
        for (const RewardType type : types) {
            // Looking up a type that was never drawn adds an empty entry, which is why this method
            // cannot be const.
            for (const auto& [count, times] : seen[type]) {
                total += onlyCount == 0 || count == onlyCount ? times : 0;
            }
        }
        // Counts items and not draws, so the result can pass 100: four fields of moves on every
        // wheel give 400.
        return 100.0 * total / DRAWS;
    }

    // Each count that occurred, once and in rising order, as the map is sorted. Tests may
    // therefore compare with an ordered list or take front and back as smallest and largest.
    std::vector<int> Counts(RewardType type)
    {
        std::vector<int> counts;
        for (const auto& [count, times] : seen[type]) {
            counts.push_back(count);
        }
        return counts;
    }

private:
    // Type, then item count, then how often that pair was drawn.
    std::map<RewardType, std::map<int, int>> seen;
};

TEST(RewardDraws, ChestsAndGiftsFollowTheirOdds)
{
    Game game;
    Sample star(GenerateStarChestRewards);
    EXPECT_THAT(star.Counts(COINS), ElementsAre(15, 20, 25, 30));
    EXPECT_THAT(star.Counts(BOLT_POWER), ElementsAre(5, 10, 15, 20));
    EXPECT_NEAR(star.Percent({BOLT_POWER, COOKIE_POWER}), 4, 0.35);
    // Two boosters need r1 below 10, a tenth of the draws. The 96 percent without a timed power
    // always hold a booster and the other 4 hold one half the time, so 98 * 0.1 = 9.8.
    EXPECT_NEAR(star.Percent({ROCKET, BARREL, STAR}, 2), 9.8, 0.5);
    // Without a timed power, r1 above 90 gives two: 96 * 0.09 = 8.64. Beside one, half the items
    // are powers and take the boosters' count: 4 * 0.5 * 0.1 = 0.2. Together that is 8.84.
    EXPECT_NEAR(star.Percent({WAND, BOOMERANG, BOWLING_BALL, SHUFFLE}, 2), 8.84, 0.5);

    Sample full(GenerateLevelChestRewards);
    EXPECT_EQ(full.Percent({LIFE_FULL}), 0);
    EXPECT_NEAR(full.Percent({BOLT_POWER, COOKIE_POWER}), 3, 0.35);
    // With a life missing, the values 81 to 99 refill the lives, which is 19 of 100. With full
    // lives they never did.
    Player().SetHealth(4);
    EXPECT_NEAR(Sample(GenerateLevelChestRewards).Percent({LIFE_FULL}), 19, 0.6);

    Sample weekly(GenerateWeeklyGiftRewards);
    EXPECT_THAT(weekly.Counts(COINS), ElementsAre(50, 80, 110, 140));
    EXPECT_THAT(weekly.Counts(LIVES), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(weekly.Counts(COOKIE_POWER), ElementsAre(25, 30, 35, 40));

    Sample boxes([] { return GenerateFriendlyFunRewards(1); });
    EXPECT_NEAR(boxes.Percent({BOLT_POWER, COOKIE_POWER}), 10, 0.5);
    // The timed powers leave 90 of 100, and the whole product comes to about 0.56 in a hundred
    // draws.
    EXPECT_NEAR(boxes.Percent({COINS}, 300), 90.0 / 8 * 0.2 / 4, 0.15);
    EXPECT_THAT(boxes.Counts(STAR), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(boxes.Counts(WAND), ElementsAre(1, 2, 3, 4));
}

TEST(RewardDraws, TheTeamChestAndTheMedalQuestKeepToTheirRanges)
{
    Game game;
    Sample team(GenerateTeamChestRewards);
    EXPECT_THAT(team.Counts(COINS), ElementsAre(50, 80, 110, 140));
    EXPECT_EQ(team.Percent({ROCKET, BARREL, STAR}, 3), 100);
    EXPECT_EQ(team.Percent({WAND, BOOMERANG, BOWLING_BALL, SHUFFLE}, 3), 100);

    Sample medals([] {
        // The quest's prizes are stored with the player and not returned, so each draw reads them
        // back as items.
        GenerateMedalQuestRewards();
        return RewardItems{{Player().MedalQuestReward1(), Player().MedalQuestReward1Count()},
                           {Player().MedalQuestReward2(), Player().MedalQuestReward2Count()},
                           {Player().MedalQuestReward3(), Player().MedalQuestReward3Count()},
                           {Player().MedalQuestReward4(), Player().MedalQuestReward4Count()}};
    });
    EXPECT_THAT(medals.Counts(LIVES), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(medals.Counts(STAR), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(medals.Counts(SHUFFLE), ElementsAre(2, 3, 4, 5));
    // The count of coins may be anything from 100 to 249, so only the two ends are compared.
    EXPECT_EQ(medals.Counts(COINS).front(), 100);
    EXPECT_EQ(medals.Counts(COINS).back(), 249);
}

TEST(RewardDraws, TheWheelFollowsItsOdds)
{
    Game game{Save().WithLives(4)};
    Sample fields([] { return RewardItems{GenerateSpinwheelRandomReward(true)}; });
    EXPECT_NEAR(fields.Percent({TIMED_BOOSTERS}), 3, 0.35);
    EXPECT_NEAR(fields.Percent({COOKIE_POWER}), 3, 0.35);
    EXPECT_NEAR(fields.Percent({COINS}), 11, 0.5);
    EXPECT_NEAR(fields.Percent({LIVES}, 5), 7, 0.5);
    EXPECT_THAT(fields.Counts(COINS), ElementsAre(15, 20, 25, 30));

    Player().SetHealth(5);
    Sample wheels([] { return GenerateSpinWheelRewards(SpinWheelDialogType::OUT_OF_MOVES, false); });
    EXPECT_EQ(wheels.Percent({LIVES}), 0);
    // Exactly four fields of moves on each wheel.
    EXPECT_EQ(wheels.Percent({MOVES}), 400);
    EXPECT_THAT(wheels.Counts(MOVES), ElementsAre(3, 6, 9, 12));
    EXPECT_THAT(wheels.Counts(COINS), ElementsAre(50, 80, 110, 140));
    EXPECT_EQ(GenerateSpinWheelRewards(SpinWheelDialogType::DAILY, true).size(), 8U);
}

/// Boosters and user powers by their group, as the windows choose only between groups.
std::string Kind(const RewardItem& item)
{
    // Rests on the order of RewardType: the boosters come first, up to STAR, and the user powers
    // follow, up to SHUFFLE. A new kind placed among them would change these groups.
    if (item.rewardType <= STAR) {
        return "booster";
    }
    if (item.rewardType <= SHUFFLE) {
        return "power";
    }
    return GetRewardName(item.rewardType);
}

std::vector<std::string> Kinds(const RewardItems& items)
{
    std::vector<std::string> kinds;
    std::ranges::transform(items, std::back_inserter(kinds), Kind);
    return kinds;
}

TEST(RewardDraws, ChestWindowsOpenAtTheirValues)
{
    Game game{Save().WithLives(4)};
    const struct {
        int r1;
        int boosters;
        int userPowers;
    } counts[] = {{0, 2, 1}, {9, 2, 1}, {10, 1, 1}, {90, 1, 1}, {91, 1, 2}, {99, 1, 2}};
    for (const auto& [r1, boosters, userPowers] : counts) {
        // An r2 of 0 stays out of the timed window, so the chest keeps its plain form of coins,
        // booster and power.
        const RewardItems items = StarChestFor(r1, 0);
        EXPECT_THAT(Kinds(items), ElementsAre("Coins", "booster", "power")) << r1;
        EXPECT_EQ(items[1].rewardCount, boosters) << r1;
        EXPECT_EQ(items[2].rewardCount, userPowers) << r1;
    }

    // The timed power's window is 49..52 in the star chest and 49..51 in the level chest.
    const struct {
        int r2;
        bool star;
        bool level;
    } timed[] = {{48, false, false}, {49, true, true}, {51, true, true}, {52, true, false}, {53, false, false}};
    for (const auto& [r2, star, level] : timed) {
        // An r1 of 0 means two boosters and one power. The last item is a power in a plain chest,
        // so its count of 1 or 2 tells which rule was used.
        for (const auto& [items, expected] : {std::pair{StarChestFor(0, r2), star}, {LevelChestFor(0, 0, r2), level}}) {
            EXPECT_EQ(items[1].rewardType == COOKIE_POWER || items[1].rewardType == BOLT_POWER, expected) << r2;
            // Beside the timed power, a booster or a power takes the boosters' count.
            EXPECT_EQ(items[2].rewardCount, expected ? 2 : 1) << r2;
        }
    }

    const std::pair<int, std::vector<std::string>> lives[] = {
        {80, {"Coins", "booster", "power"}},      {81, {"Coins", "Lives Full", "power"}},
        {90, {"Coins", "Lives Full", "power"}},   {91, {"Coins", "Lives Full", "booster"}},
        {99, {"Coins", "Lives Full", "booster"}},
    };
    for (const auto& [r, kinds] : lives) {
        // The first number decides the refill. Passing 50 and 0 for the others keeps the counts at
        // one and the timed power out.
        const RewardItems items = LevelChestFor(r, 50, 0);
        EXPECT_EQ(Kinds(items), kinds) << r;
        EXPECT_EQ(items[2].rewardCount, 1) << r;
    }
    Player().SetHealth(5);
    // The value 99 would refill the lives, but a full set closes that window and the chest is
    // filled as usual.
    EXPECT_THAT(Kinds(LevelChestFor(99, 50, 0)), ElementsAre("Coins", "booster", "power"));
}

TEST(RewardDraws, WheelAndDailyBonusWindowsOpenAtTheirValues)
{
    Game game{Save().WithLives(4)};
    // WAND is passed in as the field's own kind and shows wherever no window applies. The table
    // names the first and last value of each window, such as 61 and 71 for coins, and their
    // neighbours.
    const std::pair<int, RewardType> wheel[] = {
        {0, TIMED_BOOSTERS}, {2, TIMED_BOOSTERS}, {3, COOKIE_POWER}, {5, COOKIE_POWER}, {6, BOLT_POWER},
        {8, BOLT_POWER},     {9, WAND},           {60, WAND},        {61, COINS},       {71, COINS},
        {72, WAND},          {92, WAND},          {93, LIVES},       {99, LIVES},
    };
    for (const auto& [r, type] : wheel) {
        EXPECT_EQ(SpinwheelFieldFor(WAND, r, true).rewardType, type) << r;
    }
    EXPECT_EQ(SpinwheelFieldFor(WAND, 93, true).rewardCount, 5);
    // Small coins from the daily wheel, medium ones from the other.
    EXPECT_LE(SpinwheelFieldFor(WAND, 61, true).rewardCount, 30);
    EXPECT_GE(SpinwheelFieldFor(WAND, 71, false).rewardCount, 50);
    Player().SetHealth(5);
    // With full lives the window from 93 falls back to the kind that was passed in.
    EXPECT_EQ(SpinwheelFieldFor(WAND, 93, true).rewardType, WAND);

    // Eight values of a hundred give a timed power, 0 to 3 and 4 to 7. From 8 on the kind passed
    // in is used.
    const std::pair<int, RewardType> bonus[] = {
        {0, COOKIE_POWER}, {3, COOKIE_POWER}, {4, BOLT_POWER}, {7, BOLT_POWER}, {8, ROCKET}, {99, ROCKET},
    };
    for (const auto& [r, type] : bonus) {
        EXPECT_EQ(DailyBonusFor(ROCKET, r).rewardType, type) << r;
    }
    EXPECT_EQ(DailyBonusFor(COINS, 8).rewardCount, 50);
    EXPECT_EQ(DailyBonusFor(LIVES, 8).rewardCount, 5);
}

/// A chest's items after its coins, read off a copy of the generator in the order in which they are
/// to be drawn: the counts from r1, the timed window from r2, then the kinds and the minutes.
constexpr RewardType BOOSTERS[] = {ROCKET, BARREL, STAR};
// Pick chooses by position, so the order of the kinds in these arrays decides which prize a seed
// gives.
constexpr RewardType POWERS[] = {WAND, BOOMERANG, BOWLING_BALL, SHUFFLE};

// Takes the generator by reference, since the caller goes on with the state that is left after
// these draws. timedLast is the last value of the timed window, 52 for the star chest and 51 for
// the level chest.
RewardItems Replayed(Random& replay, int timedLast)
{
    constexpr int minutes[] = {5, 10, 15, 20};
    // The upper bound is not included, so r1 and r2 run from 0 to 99. Both are drawn before
    // anything depends on them.
    const int r1 = replay.Range(0, 100);
    const int r2 = replay.Range(0, 100);
    const int boosterCount = r1 < 10 ? 2 : 1;
    if (r2 >= 49 && r2 <= timedLast) {
        const RewardType timed = replay.Range(0, 2) == 0 ? COOKIE_POWER : BOLT_POWER;
        const RewardItem power(timed, replay.Pick(minutes));
        // One draw chooses between booster and power, and only the chosen group is then picked
        // from. Picking from both would use an extra number and shift all that follows.
        const bool booster = replay.Range(0, 2) == 0;
        return {power, {booster ? replay.Pick(BOOSTERS) : replay.Pick(POWERS), boosterCount}};
    }
    // Drawn in a statement of its own, so the booster comes clearly before the power.
    const RewardType booster = replay.Pick(BOOSTERS);
    return {{booster, boosterCount}, {replay.Pick(POWERS), r1 > 90 ? 2 : 1}};
}

TEST(RewardDraws, ASeededChestGivesThePrizeOfEachValueInTurn)
{
    constexpr int small[] = {15, 20, 25, 30};
    Game game{Save().WithLives(4)};
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Random replay(seed);
        // The coins are the first draw of both chests, ahead of the numbers that choose the other
        // items.
        RewardItems star{{COINS, replay.Pick(small)}};
        std::ranges::move(Replayed(replay, 52), std::back_inserter(star));
        // The rules' generator starts from the same seed as the replay, so equal chests mean the
        // same draws in the same order.
        Random::Rules().Seed(seed);
        EXPECT_EQ(GenerateStarChestRewards(), star) << seed;

        replay.Seed(seed);
        RewardItems level{{COINS, replay.Pick(small)}};
        // A draw that refills the lives decides the chest's last item; no other is made for it.
        if (const int r = replay.Range(0, 100); r >= 81) {
            // For example, 85 gives the refill and one power, and 95 the refill and one booster.
            level.emplace_back(LIFE_FULL, 1);
            level.emplace_back(r >= 91 ? replay.Pick(BOOSTERS) : replay.Pick(POWERS), 1);
        } else {
            std::ranges::move(Replayed(replay, 51), std::back_inserter(level));
        }
        Random::Rules().Seed(seed);
        // Compares the complete list, so kinds, counts and order must all agree.
        EXPECT_EQ(GenerateLevelChestRewards(), level) << seed;
    }
}

TEST(RewardDraws, ASeededOutOfMovesWheelShufflesItsMovesInAfterItsDrawnFields)
{
    Game game;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::Rules().Seed(seed);
        RewardItems expected;
        // Drawn from the rules' own generator, which is left in the state that the wheel will have
        // when it starts to shuffle. The moves added next take no draw.
        std::generate_n(std::back_inserter(expected), 4, [] { return GenerateSpinwheelRandomReward(false); });
        for (const int moves : {3, 6, 9, 12}) {
            expected.emplace_back(MOVES, moves);
        }
        // A copy, so the shuffle goes on from where the four fields ended.
        Random replay = Random::Rules();
        for (int i = 0; i < 8; ++i) {
            // Each place swaps with itself or a later one. The last place still takes a draw,
            // although its range holds only 7.
            std::swap(expected[i], expected[replay.Range(i, 8)]);
        }
        // Building the expected wheel has used up numbers, so the generator is set back before the
        // real one is made.
        Random::Rules().Seed(seed);
        EXPECT_EQ(GenerateSpinWheelRewards(SpinWheelDialogType::OUT_OF_MOVES, false), expected) << seed;
    }
}

TEST(RewardDraws, TheDailyBonusIsFairOverTheMillisecondsThatSeedIt)
{
    Game game;
    Sample bonus([&] {
        // The time in milliseconds seeds this reward. Without a step between draws the sample
        // would hold the same one throughout.
        game.Host().TestClock().Advance(0.001);
        return RewardItems{GenerageDailyBonusReward()};
    });
    EXPECT_NEAR(bonus.Percent({BOLT_POWER, COOKIE_POWER}), 8, 2.5);
    // The timed powers take 8 of 100, and the other 92 are shared by nine kinds: three boosters,
    // four powers, coins and lives. That is about 10.2 for each, and three times as much for the
    // boosters.
    EXPECT_NEAR(bonus.Percent({COINS}, 50), 92.0 / 9, 2.5);
    EXPECT_NEAR(bonus.Percent({LIVES}, 5), 92.0 / 9, 2.5);
    EXPECT_NEAR(bonus.Percent({ROCKET, BARREL, STAR}, 1), 92.0 / 3, 4);
}

TEST(RewardGrants, EveryKindReachesThePlayer)
{
    Game game{Save().WithBoosters(0).WithPowers(0).WithLives(7)};
    RewardItems rewards;
    for (int type = 0; type <= REWARD_TYPE_COUNT; ++type) {
        // Each kind gets a count of its own, its number plus one, so a reward that went to the
        // wrong place shows up in the sums below.
        rewards.emplace_back(static_cast<RewardType>(type), type + 1);
    }
    ApplyRewards(rewards);

    for (int type = 0; type < BOOSTER_TYPE_COUNT; ++type) {
        EXPECT_EQ(Player().GetBoosterCount(static_cast<BoosterType>(type)), type + 1);
    }
    for (int type = 0; type < USER_POWER_TYPE_COUNT; ++type) {
        // The powers follow the three boosters in RewardType, which puts their counts three higher
        // than their own numbers suggest.
        EXPECT_EQ(Player().GetUserPowerCount(static_cast<UserPowerType>(type)), type + 4);
    }
    EXPECT_EQ(Player().GetCoins(), 8);
    // The full set puts the 7 lives back to 5, and the reward of lives then adds its 10.
    EXPECT_EQ(Player().GetHealth(), 5 + 10);
    EXPECT_EQ(Player().GetBoltPowerFinishTime().TotalMinutes(), 11);
    EXPECT_EQ(Player().GetCookiePowerFinishTime().TotalMinutes(), 12);

    // A timed booster reward lengthens both powers that are already running: 11 and 12 minutes
    // become 21 and 22.
    ClaimSpinWheelReward({TIMED_BOOSTERS, 10});
    EXPECT_EQ(Player().GetBoltPowerFinishTime().TotalMinutes(), 21);
    EXPECT_EQ(Player().GetCookiePowerFinishTime().TotalMinutes(), 22);
}

TEST(RewardGrants, AreReportedAndSentToTheServerOnce)
{
    using testing::HasSubstr;
    const TestServer server;
    OnlineGame game{server, Save().AtLevel(5)};
    // Counted beforehand, since starting the online game may already have sent some.
    const int pushes = server.CountRequests("/API/v2/sendsyncvalues");
    ApplyRewards({{COINS, 77}, {BOWLING_BALL, 2}});
    Player().RemoveUserPower(UserPowerType::BOWLING_BALL);
    game.Advance(0.2);

    // Two grants and a removal close together lead to a single request.
    EXPECT_EQ(server.CountRequests("/API/v2/sendsyncvalues"), pushes + 1);
    EXPECT_THAT(Reported("analytics", "earn_virtual_currency"),
                ElementsAre(HasSubstr("77"), HasSubstr("BOWLING_BALL")));
    EXPECT_THAT(Reported("analytics", "spend_virtual_currency"), ElementsAre(HasSubstr("BOWLING_BALL")));
    EXPECT_EQ(Reported("attribution", "spend_userpower_bowling_ball").size(), 1u);
}

TEST(RewardGrants, ServerRewardsAndMedalPrizesGrantOnlyWhatTheyMay)
{
    using Backend::PendingRewardType;
    // On a Sunday the menu draws no quest's prizes over the stored ones.
    Game game{Save().WithPowers(0).With(PlayerKeys::MEDAL_QUEST_REWARD2_KEY, COINS), {.date = {2024, 6, 16, 12, 0, 0}}};
    for (const auto type : {PendingRewardType::BOWLING_BALL_5, PendingRewardType::COINS_500,
                            PendingRewardType::TEAM_CHEST, static_cast<PendingRewardType>(99)}) {
        AddServerReward(type);
    }
    AddMedalQuestRewards();
    // The powers started at zero, so these five were all granted here.
    EXPECT_EQ(Player().GetUserPowerCount(UserPowerType::BOWLING_BALL), 5);
    EXPECT_EQ(Player().GetUserPowerCount(UserPowerType::WAND), 4);
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::ROCKET), 3);
    EXPECT_EQ(Player().GetCoins(), 750);
    EXPECT_EQ(Player().GetHealth(), 10);
}

} // namespace
