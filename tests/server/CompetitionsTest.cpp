/*
 * Plays competition rounds against a running test server and checks who is paid, how much, and
 * that nobody is paid twice. The tests share one path: players win levels, the server's clock is
 * moved past the end of a round, and the rewards are then read from each player's snapshot and
 * claimed by their id. Each test starts its own server, with settings that shrink groups or
 * targets until a few players can fill them. Order matters within a test, because rankings,
 * rewards and claims build on the earlier wins and clock moves.
 */
#include "server/ServerTest.h"

#include <sstream>

namespace server_test {
namespace {

using enum PendingRewardType;

// Joins as a player at level 601, just past the 600 levels of the moves list, and turns the
// comma-separated answer into numbers: "5,17" gives {5, 17}. An empty answer gives an empty list,
// and a piece that does not start with a number makes std::stoi throw.
std::vector<int> JoinTrial(TestPlayer& player)
{
    std::istringstream text{player.Post(API_JOIN_HEAVEN_TRIAL, {.levelNumber = 601}).levelsString.Str()};
    std::vector<int> levels;
    for (std::string level; std::getline(text, level, ',');) {
        levels.push_back(std::stoi(level));
    }
    return levels;
}

void ClaimOnly(TestPlayer& player, PendingRewardType expected)
{
    const auto rewards = player.Get(API_SERVER_SNAPSHOT).pendingRewards;
    // Exactly one reward must be waiting, which also makes rewards[0] valid below. A failed ASSERT
    // leaves only this helper, so the calling test goes on to its next check.
    ASSERT_THAT(Column(rewards, &PendingReward::rewardType), ElementsAre(expected));
    EXPECT_TRUE(player.Post(API_CLAIM_REWARD, {.rewardID = rewards[0].id}).Succeeded());
    EXPECT_THAT(PendingRewards(player), IsEmpty());
}

TEST(Snapshot, TellsTheTimeLeftAndWhatIsOverOrClosed)
{
    TestServer server;
    TestPlayer player{server, 26};
    auto snapshot = player.Get(API_SERVER_SNAPSHOT);
    EXPECT_TRUE(snapshot.starClashStatus->running && snapshot.teamChestStatus->running);
    EXPECT_FALSE(snapshot.starClashStatus->finished);
    EXPECT_EQ(snapshot.starClashStatus->endTime, (TimeData{48, 0, 0}));
    EXPECT_FALSE(snapshot.friendlyFunStatus.value().running);
    EXPECT_EQ(snapshot.movesVersion, player.Get(API_MOVES_INFO).version);
    EXPECT_EQ(player.Get(API_MOVES_INFO).moves.size(), 600u);

    // Two things change before the next snapshot: the level rises from 26 to 27, and the star
    // clash round ends.
    player.SetLevel(27);
    server.FinishRound(Competition::StarClash);
    snapshot = player.Get(API_SERVER_SNAPSHOT);
    EXPECT_TRUE(snapshot.friendlyFunStatus->running);
    EXPECT_TRUE(snapshot.starClashStatus->finished);
    // This player won nothing during the round, so its end is not announced to them. The next test
    // shows the opposite for a player who took part.
    EXPECT_FALSE(snapshot.starClashStatus->running || snapshot.shouldDisplayStarClashFinished);

    // Steps of six hours over 14 days make 56 checks. The clock advances after each check, so the
    // first one looks at the moment the round ended.
    for (int step = 0; step < 4 * 14; ++step, server.Advance(6h)) {
        snapshot = player.Get(API_SERVER_SNAPSHOT);
        EXPECT_TRUE(snapshot.starClashStatus->running || snapshot.friendlyFunStatus->running) << step;
    }
}

TEST(StarClash, PaysTheTopTenOfEachGroup)
{
    // With groups of twelve, the thirteenth player starts a second group alone and wins the first
    // prize there with a single star.
    TestServer server{"star_clash.group_size = 12"};
    auto players = Players(server, 13, 20);
    for (TestPlayer& player : players) {
        player.Win(19, 1);
    }
    // A player at level 19 stays out of the competition: the three stars earn no reward, and the
    // second group still holds just players[12].
    TestPlayer novice{server, 19};
    novice.Win(18, 3);
    // Two more stars make 3 and lift this player from last to first. The others are tied at one
    // star and keep the order in which they won: players[0] is second, players[8] tenth and
    // players[9] eleventh, the first place without a prize.
    players[11].Win(20, 2);
    EXPECT_EQ(players[11].Get(API_STAR_CLASH_GROUP).rankingPosition, 1);
    EXPECT_EQ(players[12].Get(API_STAR_CLASH_GROUP).users.size(), 1u);
    EXPECT_THAT(PendingRewards(players[11]), IsEmpty());

    server.FinishRound(Competition::StarClash);
    // Stars won after the end do not count. Three more would have put this player on top, but the
    // rank stays 12.
    players[10].Win(20, 3);
    EXPECT_EQ(players[10].Get(API_STAR_CLASH_GROUP).rankingPosition, 12);
    EXPECT_TRUE(players[10].Get(API_SERVER_SNAPSHOT).shouldDisplayStarClashFinished);
    ClaimOnly(players[11], COINS_1000);
    ClaimOnly(players[12], COINS_1000);
    // These are the prizes for places two to ten, held by players[0] to players[8].
    for (int index = 0; const auto prize : {COINS_500, COINS_250, BOWLING_BALL_5, BOOMERANG_5, SHUFFLE_5, WAND_5,
                                            WAND_5, WAND_5, WAND_5}) {
        ClaimOnly(players[index++], prize);
    }
    EXPECT_THAT(PendingRewards(players[9]), IsEmpty());
    EXPECT_THAT(PendingRewards(novice), IsEmpty());

    server.Advance(6h);
    EXPECT_FALSE(players[10].Get(API_SERVER_SNAPSHOT).shouldDisplayStarClashFinished);
    server.StartNextRound(Competition::StarClash);
    const auto fresh = players[11].Get(API_STAR_CLASH_GROUP);
    // In a new round a player without stars has no rank and sees only their own row.
    EXPECT_EQ(fresh.rankingPosition, 0);
    EXPECT_THAT(Column(fresh.users, &BackendUser::starClashStars), ElementsAre(0));
}

TEST(Rounds, SettleOnceAfterDowntimeAndAClaimRepeatedAtOnceSucceedsForTheOwnerAndItsKeyOnly)
{
    TestServer server;
    TestPlayer winner{server, 20};
    winner.Win(19, 3);
    server.Stop();
    // Rounds end while the server is down, so they have to be settled after it starts again.
    server.Advance(30 * 24h);
    server.Start();

    constexpr std::string_view KEY = "0123456789abcdef0123456789ABCDEF";
    std::vector<TestPlayer> twins;
    for (int count = 0; count < 20; ++count) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // vector's elements.
        TestPlayer& twin = twins.emplace_back(server);
        twin.token = winner.token;
        twin.claimKey = KEY;
    }
    // Twenty connections of one account ask at the same moment. If settling could run twice, the
    // winner would have more than one reward below.
    AllAtOnce(twins, [](TestPlayer& twin) { return twin.Get(API_SERVER_SNAPSHOT); });
    const auto rewards = winner.Get(API_SERVER_SNAPSHOT).pendingRewards;
    ASSERT_EQ(rewards.size(), 1u);
    const ClaimRewardRequest claim{.rewardID = rewards[0].id};
    TestPlayer stranger{server, 20};
    stranger.claimKey = KEY;
    // Knowing the key does not make the reward the stranger's. This comes before the real claim,
    // so it also shows that the refusal leaves the reward claimable.
    EXPECT_EQ(stranger.Post(API_CLAIM_REWARD, claim).statusCode, StatusCode::INVALID_DATA);
    EXPECT_EQ(AllAtOnce(twins, [&](TestPlayer& twin) { return twin.Post(API_CLAIM_REWARD, claim); })["SUCCESS"], 20);
    EXPECT_THAT(PendingRewards(winner), IsEmpty());

    // The quotes of the header's string form are no part of the key; a key of the wrong form is refused, and any other
    // key, or none, is another claim.
    for (const auto& [key, outcome] : std::vector<std::pair<std::string, StatusCode>>{
             {fmt::format("\"{}\"", KEY), StatusCode::SUCCESS},
             {"", StatusCode::ALREADY_CLAIMED},
             {"0123456789abcdef0123456789abcdef", StatusCode::ALREADY_CLAIMED},
             {std::string(65, 'a'), StatusCode::INVALID_DATA},
             {"two words", StatusCode::INVALID_DATA},
             {"\"\"", StatusCode::INVALID_DATA},
             {"server-0123", StatusCode::INVALID_DATA},
         }) {
        // The reward is already claimed here, so SUCCESS means that the server recognised the same
        // claim. Letter case counts: the key in lower case throughout is another key.
        winner.claimKey = key;
        EXPECT_EQ(winner.Post(API_CLAIM_REWARD, claim).statusCode, outcome) << key;
    }

    // The clock goes back to START and thirty days pass once more. A win in that stretch must not
    // bring a second reward.
    server.SetTime(TestServer::START);
    winner.Win(20, 3);
    server.Advance(30 * 24h);
    EXPECT_THAT(PendingRewards(winner), IsEmpty());
}

TEST(FriendlyFun, PaysEachGroupTheHighestGiftReached)
{
    TestServer server{"friendly_fun = { group_size = 2, target_points = 300 }"};
    // Friendly fun gets its turn once the star clash round is over.
    server.FinishRound(Competition::StarClash);
    auto players = Players(server, 7, 27);
    // Points come in tens, with halves going to the even ten: 45,000 gives 40 and 55,000 gives 60.
    // The pairs reach 100, 200 and 350 of the 300 points, which earns the first, second and third
    // gift. The seventh player has 90 and no partner who scored, and stays below the first gift.
    for (int index = 0; const int score : {45'000, 55'000, 100'000, 100'000, 200'000, 150'000, 90'000}) {
        players[index++].Win(26, 3, score);
    }
    const auto group = players[0].Get(API_FRIENDLY_FUN_GROUP);
    EXPECT_THAT(Column(group.users, &BackendUser::friendlyFunScore), ElementsAre(60, 40));
    EXPECT_EQ(group.scoreAchieved, 100);
    EXPECT_EQ(group.scoreRequired, 300);
    EXPECT_EQ(TestPlayer(server, 27).Get(API_FRIENDLY_FUN_GROUP).users.size(), 2u);

    server.FinishRound(Competition::FriendlyFun);
    for (int index = 0; const auto gift : {FRIENDLY_FUN_1, FRIENDLY_FUN_1, FRIENDLY_FUN_2, FRIENDLY_FUN_2,
                                           FRIENDLY_FUN_3, FRIENDLY_FUN_3}) {
        ClaimOnly(players[index++], gift);
    }
    EXPECT_THAT(PendingRewards(players[6]), IsEmpty());
    EXPECT_EQ(players[6].Get(API_FRIENDLY_FUN_GROUP).scoreAchieved, 90);
}

TEST(TeamChest, PaysMembersWithThreeStarsWhenTheGoalIsMet)
{
    // The stars run 3, then 5, then 8, so the third win completes the chest. The three stars that
    // team[0] wins afterwards are not added: that member stays at 2, below the three needed for a
    // share.
    TestServer server{"team_chest.target_stars = 8"};
    server.FinishRound(Competition::StarClash);
    auto team = TeamOf(server, 4);
    team[1].Win(1, 3, 0);
    team[0].Win(1, 2, 0);
    EXPECT_THAT(PendingRewards(team[1]), IsEmpty());
    team[2].Win(1, 3, 0);
    team[0].Win(2, 3, 0);

    const auto chest = team[3].Get(API_TEAM_TEAM_CHEST_MEMBERS);
    EXPECT_THAT(Column(chest.users, &BackendUser::teamChestStars), ElementsAre(3, 3, 2, 0));
    EXPECT_EQ(chest.requiredStars, 8);
    EXPECT_TRUE(chest.teamChestCompleted);
    ClaimOnly(team[1], TEAM_CHEST);

    // Changing teams must not pay twice in one round. The new team's chest is completed too, with
    // 3 + 3 + 3 = 9 stars, but this member has already had a reward. The old team keeps its 8
    // stars after the departure.
    team[1].Post(API_TEAM_LEAVE);
    team[1].CreateTeam("Second helpings");
    for (const int level : {2, 3, 4}) {
        team[1].Win(level, 3, 0);
    }
    server.FinishRound(Competition::TeamChest);
    ClaimOnly(team[2], TEAM_CHEST);
    EXPECT_THAT(PendingRewards(team[0]), IsEmpty());
    EXPECT_THAT(PendingRewards(team[1]), IsEmpty());
    EXPECT_EQ(team[1].Get(API_TEAM_TEAM_CHEST_MEMBERS).achievedStars, 9);
    EXPECT_EQ(team[0].Get(API_TEAM_TEAM_CHEST_MEMBERS).achievedStars, 8);

    // Until a member adds a star to the next round's chest, it is empty and lists the team in the team's own order.
    server.StartNextRound(Competition::TeamChest);
    const auto next = team[0].Get(API_TEAM_TEAM_CHEST_MEMBERS);
    EXPECT_EQ(next.achievedStars, 0);
    EXPECT_FALSE(next.teamChestCompleted);
    EXPECT_THAT(Column(next.users, &BackendUser::teamChestStars), testing::Each(0));
    EXPECT_EQ(Column(next.users, &BackendUser::userID),
              Column(team[0].Get(API_TEAMS_MYTEAM_MEMBERS).users, &BackendUser::userID));
}

TEST(HeavenTrial, CountsEachStageOncePerSeasonAndPaysAtItsEnd)
{
    // With every level in every season, the second season is sure to repeat the first one's.
    TestServer server{"heaven_trial.stages = 500\nstar_clash = { every_hours = 8000, lasts_hours = 1 }"};
    TestPlayer rival{server, 601};
    TestPlayer player{server, 601};
    EXPECT_EQ(player.Get(API_SERVER_SNAPSHOT).user->heavenTrialGroupID, "");
    JoinTrial(rival);
    const auto levels = JoinTrial(player);
    // Joining again within a season returns the same stages rather than drawing new ones.
    EXPECT_EQ(JoinTrial(player), levels);
    EXPECT_EQ(std::set(levels.begin(), levels.end()).size(), 500u);
    EXPECT_THAT(levels, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(600))));

    // Three wins of three stars each leave 3 stars, not 9: the repeated stage counts once and
    // level 600 adds nothing.
    player.Win(600, 3, 1);
    player.Win(levels[0], 3, 1);
    player.Win(levels[0], 3, 2);
    const auto snapshot = player.Get(API_SERVER_SNAPSHOT);
    EXPECT_FALSE(snapshot.user->heavenTrialGroupID.IsNullOrEmpty());
    EXPECT_EQ(snapshot.heavenTrialRankingPosition, 1);
    EXPECT_EQ(snapshot.heavenTrialEndsText, "9d 12h");
    EXPECT_THAT(Column(rival.Get(API_HEAVENTRIAL_GROUP).users, &BackendUser::heavenTrialStars), ElementsAre(3, 0));
    EXPECT_EQ(rival.Get(API_HIGHSCORES_WORLD_TOP_50).users[0].userID, player.userId);
    EXPECT_EQ(rival.Get(API_SERVER_SNAPSHOT).heavenTrialRankingPosition, 2);
    // A level's board marks those who have ever entered the trial, in its rows and in the caller's own.
    TestPlayer outsider{server, 601};
    // Five points beat the player's one, so the unmarked row comes first. The rival, who has not
    // won level 600, gets an own row at the end of the list, with rank 3.
    outsider.Win(600, 3, 5);
    EXPECT_THAT(
        Column(outsider.Get(API_GET_LEVEL_HIGHSCORES, "600").list, &LevelScoreData::wasInheavenTrialAtLeastOnce),
        ElementsAre(false, true));
    const LevelScoreData rivalsRow = rival.Get(API_GET_LEVEL_HIGHSCORES, "600").list.back();
    EXPECT_TRUE(rivalsRow.mine && rivalsRow.wasInheavenTrialAtLeastOnce);
    EXPECT_EQ(rivalsRow.rank, 3);

    server.FinishRound(Competition::HeavenTrial);
    EXPECT_EQ(player.Get(API_SERVER_SNAPSHOT).user->heavenTrialGroupID, "");
    // The finished group can still be read, although the snapshot no longer names a group.
    EXPECT_EQ(rival.Get(API_HEAVENTRIAL_GROUP).rankingPosition, 2);
    ClaimOnly(player, COINS_1000);
    EXPECT_THAT(PendingRewards(rival), IsEmpty());

    EXPECT_NE(JoinTrial(player), levels);
    player.Win(levels[0], 3, 1);
    // The stage ends at 2 stars for this season, and the total adds the 3 of the season before: 3
    // + 2 = 5.
    player.Win(levels[0], 2, 3);
    const auto user = player.Get(API_HEAVENTRIAL_GROUP).users.at(0);
    EXPECT_EQ(user.heavenTrialStars, 2);
    EXPECT_EQ(user.heavenTrialStarsTotal, 5);
}

} // namespace
} // namespace server_test
