/*
 * Fires many requests at the same moment and checks that exactly as many succeed as the game's
 * rules allow. Each race is a function that sets up its players one after another, sends the
 * contested request through AllAtOnce, which tallies the outcomes by name, and mostly reads the
 * state back to see that it agrees with the tally. The RACES table gives each function a name and
 * the settings its numbers rely on. The parameterized test at the end runs every row against one
 * server and against three that share the requests, so a rule kept only in one process's memory
 * would fail.
 */
#include "server/ServerTest.h"
#include "support/server/TestNodes.h"

namespace server_test {
namespace {

using enum PendingRewardType;
using testing::Pair;
using testing::UnorderedElementsAre;

// Some races hold literal numbers worked out for 50, such as the 49 and 11 in FillTeam, the group
// sizes in FillGroups and the twenty paid in OpenChest. They have to change along with it.
constexpr int WIDTH = 50;

/// Players who share one account, as the devices of one person do. Each connects on its own.
std::vector<TestPlayer> Twins(const TestBackend& server, const TestPlayer& of, int count = WIDTH)
{
    std::vector<TestPlayer> twins;
    for (int index = 0; index < count; ++index) {
        twins.push_back(of.On(server));
    }
    return twins;
}

// Asks for a new snapshot on each call, so the result shows what is still unclaimed at that
// moment.
std::vector<PendingReward> Rewards(TestPlayer& player)
{
    return player.Get(API_SERVER_SNAPSHOT).pendingRewards;
}

void ClaimReward(TestBackend& server)
{
    TestPlayer winner{server, 20};
    winner.Win(19, 3);
    server.FinishRound(Competition::StarClash);
    const auto rewards = Rewards(winner);
    ASSERT_EQ(rewards.size(), 1u);
    auto twins = Twins(server, winner);
    // Different keys, claim0 to claim49, make these fifty separate claims. With one shared key
    // they would count as repeats of a single claim and all succeed, as the second half shows.
    for (int index = 0; TestPlayer & twin : twins) {
        twin.claimKey = fmt::format("claim{}", index++);
    }
    const ClaimRewardRequest claim{.rewardID = rewards[0].id};
    const auto post = [&](TestPlayer& twin) { return twin.Post(API_CLAIM_REWARD, claim); };
    EXPECT_THAT(AllAtOnce(twins, post), UnorderedElementsAre(Pair("SUCCESS", 1), Pair("ALREADY_CLAIMED", WIDTH - 1)));
    EXPECT_THAT(Rewards(winner), IsEmpty());
    // A new player sends the id of a reward that belongs to someone else.
    EXPECT_FALSE(TestPlayer(server, 20).Post(API_CLAIM_REWARD, claim).Succeeded());

    // A repeated claim answers as the first did, since the first answer may have been lost.
    const auto taker = std::ranges::find_if(twins, [&](TestPlayer& twin) { return post(twin).Succeeded(); });
    // The search posted again with each twin's own key until one was accepted, which is the key
    // that won the race. The lines below dereference taker, so the test cannot go on without it.
    ASSERT_NE(taker, twins.end());
    for (TestPlayer& twin : twins) {
        twin.claimKey = taker->claimKey;
    }
    EXPECT_EQ(AllAtOnce(twins, post)["SUCCESS"], WIDTH);
    // A key belongs to its player: another who sends it learns nothing of the claim.
    TestPlayer stranger(server, 20);
    stranger.claimKey = taker->claimKey;
    EXPECT_EQ(post(stranger).statusCode, StatusCode::INVALID_DATA);
    // From an older game, which names no claim.
    twins[0].claimKey.clear();
    EXPECT_EQ(post(twins[0]).statusCode, StatusCode::ALREADY_CLAIMED);
}

void GiveLives(TestBackend& server)
{
    auto team = TeamOf(server, WIDTH);
    const UserIDRequest asker{.userID = team[0].userId};
    ASSERT_TRUE(team[0].Get(API_TEAM_REQUEST_HELP).Succeeded());
    // Of the fifty members one asks, which leaves 49 helpers: five fill the request and the other
    // 44 are turned away.
    EXPECT_THAT(
        AllAtOnce(std::span{team}.subspan(1), [&](TestPlayer& one) { return one.Post(API_TEAM_SEND_HELP, asker); }),
        UnorderedElementsAre(Pair("SUCCESS", 5), Pair("VALUE_IS_FULL", WIDTH - 6)));

    // Claims of their own each take gifts that no other took, and their repeats the same again.
    auto twins = Twins(server, team[0]);
    // Sized before the threads start, so that each writes only to its own element and no lock is
    // needed.
    std::vector<std::vector<Text>> taken(twins.size());
    const auto claim = [&](TestPlayer& twin) {
        auto list = twin.Get(API_TEAM_CLAIMLIVES);
        // The twin's distance from the start of the vector is its index. This works only because
        // AllAtOnce hands over the elements themselves and not copies.
        taken[static_cast<std::size_t>(&twin - twins.data())] = Column(list.rewards, &HelpReward::helpID);
        return list;
    };
    for (int index = 0; TestPlayer & twin : twins) {
        twin.claimKey = fmt::format("claim{}", index++);
    }
    // All fifty succeed although there are only five gifts: a claim that finds none left gets an
    // empty list, not an error.
    EXPECT_EQ(AllAtOnce(twins, claim)["SUCCESS"], WIDTH);
    std::set<std::string> all;
    for (std::size_t index = 0; index < twins.size(); ++index) {
        // The same key must bring back the same gifts, and a claim that came away empty must stay
        // empty.
        EXPECT_EQ(Column(twins[index].Get(API_TEAM_CLAIMLIVES).rewards, &HelpReward::helpID), taken[index]);
        for (const Text& id : taken[index]) {
            // The insert fails if two claims were given the same gift.
            EXPECT_TRUE(all.insert(id.Str()).second) << id.Str();
        }
    }
    // Together with the check for duplicates this shows that each of the five gifts was handed out
    // once and none was lost.
    EXPECT_EQ(all.size(), 5u);
    twins[0].claimKey.clear();
    // Without a key this is a new claim and not a repeat, and nothing is left for it to take.
    EXPECT_THAT(twins[0].Get(API_TEAM_CLAIMLIVES).rewards, IsEmpty());
}

void GiveTwice(TestBackend& server)
{
    auto team = TeamOf(server, 2);
    const UserIDRequest asker{.userID = team[0].userId};
    ASSERT_TRUE(team[0].Get(API_TEAM_REQUEST_HELP).Succeeded());
    // Every twin is the same giver, so the limit tested is one gift per giver and not the five
    // that a request can take.
    auto givers = Twins(server, team[1]);
    EXPECT_THAT(AllAtOnce(givers, [&](TestPlayer& one) { return one.Post(API_TEAM_SEND_HELP, asker); }),
                UnorderedElementsAre(Pair("SUCCESS", 1), Pair("REQUEST_IN_PROGRESS", WIDTH - 1)));
    // The answers alone could hide a second stored gift, so the asker collects and counts them.
    EXPECT_EQ(team[0].Get(API_TEAM_CLAIMLIVES).rewards.size(), 1u);
}

void AskTwice(TestBackend& server)
{
    auto team = TeamOf(server, 2);
    auto askers = Twins(server, team[0]);
    EXPECT_THAT(AllAtOnce(askers, [&](TestPlayer& one) { return one.Get(API_TEAM_REQUEST_HELP); }),
                UnorderedElementsAre(Pair("SUCCESS", 1), Pair("REQUEST_IN_PROGRESS", WIDTH - 1)));
    // The one request that got through must still be open and usable after the 49 refusals.
    EXPECT_TRUE(team[1].Post(API_TEAM_SEND_HELP, {.userID = team[0].userId}).Succeeded());
}

void FillTeam(TestBackend& server)
{
    TestPlayer leader{server, 30};
    const std::string teamId = leader.CreateTeam();
    auto crowd = Players(server, WIDTH + 10, 30);
    // The leader already holds one of the fifty places, so 49 of the 60 get in and 11 do not.
    EXPECT_THAT(AllAtOnce(crowd, [&](TestPlayer& one) { return one.Post(API_TEAM_JOIN, {.requestString = teamId}); }),
                UnorderedElementsAre(Pair("SUCCESS", 49), Pair("TEAM_IS_FULL", 11)));
    EXPECT_EQ(leader.Get(API_TEAMS_MYTEAM_MEMBERS).users.size(), 50u);
    // A full team must no longer be offered to players who look for an open one.
    EXPECT_THAT(leader.Post(API_TEAMS_RANDOM_OPEN).teams, IsEmpty());
}

void FoundTwice(TestBackend& server)
{
    TestPlayer founder{server, 30};
    auto twins = Twins(server, founder);
    // Gives every request a name of its own, so that a clash of names cannot be what refuses the
    // other 49. It is atomic because the threads count it up together.
    std::atomic<int> named = 0;
    EXPECT_EQ(AllAtOnce(twins,
                        [&](TestPlayer& one) {
                            return one.Post(API_TEAM_CREATE, {.teamName = fmt::format("Team {}", named++),
                                                              .requiredLevel = 1,
                                                              .description = "All are welcome!"});
                        })["SUCCESS"],
              1);
    EXPECT_EQ(founder.Get(API_TEAMS_TOP_100).teams.size(), 1u);
}

void FloodChat(TestBackend& server)
{
    auto team = TeamOf(server, 1);
    auto twins = Twins(server, team[0]);
    // The ten come from this race's settings in RACES. With three processes the limit still holds
    // for all of them together, not ten for each.
    EXPECT_THAT(
        AllAtOnce(twins, [](TestPlayer& one) { return one.Send(API_TEAM_SEND_MESSAGE, R"({"message":"hey"})"); }),
        UnorderedElementsAre(Pair("SUCCESS", 10), Pair("HTTP 429", WIDTH - 10)));
    // Only the accepted messages were stored.
    EXPECT_EQ(team[0].Get(API_TEAM_MESSAGES).list.size(), 10u);
}

void SendTickets(TestBackend& server)
{
    TestPlayer player{server, 1};
    auto twins = Twins(server, player);
    const ContactRequest ticket{.email = "ada@example.org", .issue = "Level 12 is far too hard"};
    EXPECT_THAT(AllAtOnce(twins, [&](TestPlayer& one) { return one.Post(API_CONTACT, ticket); }),
                UnorderedElementsAre(Pair("SUCCESS", 1), Pair("REQUEST_IN_PROGRESS", WIDTH - 1)));
}

void RedeemSyncKey(TestBackend& server)
{
    TestPlayer player{server, 5};
    // Registering again from a device that already has an account answers with a sync key, which
    // is what the twins compete for.
    const Text key = player.Post(API_REGISTRATION, {.currentLevel = 1, .deviceID = player.deviceId}).syncUUID;
    ASSERT_FALSE(key.IsNullOrEmpty());
    auto twins = Twins(server, player);
    const FullSyncRequest sync{.syncUUID = key, .deviceID = player.deviceId};
    // The first to redeem the key uses it up, so the other 49 are refused as if it had never been
    // valid.
    EXPECT_THAT(AllAtOnce(twins, [&](TestPlayer& one) { return one.Post(API_FULL_DEVICE_SYNC, sync); }),
                UnorderedElementsAre(Pair("SUCCESS", 1), Pair("UNAUTHORIZED", WIDTH - 1)));
}

void LeaveAll(TestBackend& server)
{
    auto team = TeamOf(server, WIDTH);
    // Nobody may be refused for leaving at the same time as the others.
    EXPECT_EQ(AllAtOnce(team, [](TestPlayer& one) { return one.Post(API_TEAM_LEAVE); })["SUCCESS"], WIDTH);
    // The last to leave takes the team with them, however close behind the others are.
    EXPECT_THAT(team[0].Get(API_TEAMS_TOP_100).teams, IsEmpty());
}

/// Those who enter at once fill each group to its size, and open the next only then.
void FillGroups(TestBackend& server)
{
    auto players = Players(server, WIDTH, WIDTH + 10);
    // Each wins a level of their own, so that nothing else that the wins share makes them take turns.
    EXPECT_EQ(AllAtOnce(players,
                        [&](TestPlayer& one) {
                            // The position in the vector gives the level: the first player wins
                            // level 1, the last level 50. All of these lie below the players' own
                            // level of 60.
                            const int level = 1 + static_cast<int>(&one - players.data());
                            return one.Post(API_LEVEL_COMPLETION_LIST,
                                            {.list = {{.levelNumber = level, .stars = 1, .attempts = 1}}});
                        })["SUCCESS"],
              WIDTH);
    // Maps each set of members to the number of players who were shown exactly that set.
    std::map<std::set<std::string>, int> groups;
    for (TestPlayer& player : players) {
        const auto users = Column(player.Get(API_STAR_CLASH_GROUP).users, &BackendUser::userID);
        std::set<std::string> members;
        for (const Text& user : users) {
            members.insert(user.Str());
        }
        ++groups[members];
    }
    std::vector<int> sizes;
    for (const auto& [members, seen] : groups) {
        // In a sound group of 12, all 12 members see the same 12 names. If two members saw
        // different lists, the counts would no longer match the sizes.
        EXPECT_EQ(static_cast<int>(members.size()), seen);
        sizes.push_back(seen);
    }
    // Fifty players in groups of 12 make four full groups and one of 2.
    EXPECT_THAT(sizes, UnorderedElementsAre(12, 12, 12, 12, 2));
}

/// Ten players rank in the order of their wins, and each asks five times at once for the snapshot that settles the
/// round, then five times at once for the prize, which their one repeated claim takes.
void SettleRound(TestBackend& server)
{
    auto players = Players(server, 10, 20);
    std::vector<TestPlayer> twins;
    for (TestPlayer& player : players) {
        player.Win(19, 1);
        for (TestPlayer& twin : Twins(server, player, WIDTH / 10)) {
            // The five twins of a player share one key, so their claims count as one claim
            // repeated and all five succeed.
            twin.claimKey = player.userId;
            twins.push_back(std::move(twin));
        }
    }
    server.FinishRound(Competition::StarClash);
    EXPECT_EQ(AllAtOnce(twins, [](TestPlayer& one) { return one.Get(API_SERVER_SNAPSHOT); })["SUCCESS"], WIDTH);

    std::vector<PendingRewardType> prizes;
    std::map<std::string, decltype(PendingReward::id)> claims;
    for (TestPlayer& player : players) {
        const auto rewards = Rewards(player);
        // A round settled twice would leave two rewards here.
        ASSERT_EQ(rewards.size(), 1u) << player.userId;
        prizes.push_back(rewards[0].rewardType);
        claims[player.userId] = rewards[0].id;
    }
    // Follows the order in which the players won, from first to tenth. The group size of 12 in
    // RACES keeps all ten in one group, so each place is given once.
    EXPECT_THAT(prizes, ElementsAre(COINS_1000, COINS_500, COINS_250, BOWLING_BALL_5, BOOMERANG_5, SHUFFLE_5, WAND_5,
                                    WAND_5, WAND_5, WAND_5));
    EXPECT_EQ(AllAtOnce(twins,
                        [&](TestPlayer& one) {
                            // at() only reads, so the threads can share the map without a lock,
                            // whereas operator[] might insert.
                            return one.Post(API_CLAIM_REWARD, {.rewardID = claims.at(one.userId)});
                        })["SUCCESS"],
              WIDTH);
    for (TestPlayer& player : players) {
        EXPECT_THAT(Rewards(player), IsEmpty());
    }
}

/// Each member enters with a star, and then the goal is met by the twentieth win of three stars, so twenty members are
/// paid, whichever twenty they are. The wins share no other row, not even a group of the other competitions, so that
/// only the team's lock keeps the count.
void OpenChest(TestBackend& server)
{
    auto team = TeamOf(server, WIDTH);
    const auto chests = [&] {
        int paid = 0;
        for (TestPlayer& member : team) {
            const auto rewards = PendingRewards(member);
            // No member may be paid twice, which the total alone would not show.
            EXPECT_LE(rewards.size(), 1u);
            paid += static_cast<int>(std::ranges::count(rewards, TEAM_CHEST));
        }
        return paid;
    };
    const auto win = [&](int level, int stars) {
        return AllAtOnce(team, [&](TestPlayer& one) {
            const int score = 1000 * static_cast<int>(&one - team.data());
            return one.Post(API_LEVEL_COMPLETION_LIST,
                            {.list = {{.levelNumber = level, .stars = stars, .score = score, .attempts = 1}}});
        })["SUCCESS"];
    };
    // Fifty wins of one star bring 50 of the 110 stars, so the chest stays closed.
    EXPECT_EQ(win(1, 1), WIDTH);
    EXPECT_EQ(chests(), 0);
    // The 60 stars still missing come from the first twenty wins of three. If two wins at once
    // overwrote each other's count, the goal would be met later and the number paid would differ.
    EXPECT_EQ(win(2, 3), WIDTH);
    EXPECT_EQ(chests(), 20);
    // Wins after the goal must not pay anyone again.
    win(3, 3);
    EXPECT_EQ(chests(), 20);
    EXPECT_TRUE(team[0].Get(API_TEAM_TEAM_CHEST_MEMBERS).teamChestCompleted);
}

struct Race {
    std::string_view name;
    void (*run)(TestBackend&);
    std::string_view settings = "";
};

// A row's position is its test parameter, and its name becomes part of the test's name, so names
// must be unique and hold only letters, digits or underscores. The settings belong to the numbers
// expected in the functions: 10 messages, groups of 12, 110 stars.
const Race RACES[] = {
    {"ARewardIsClaimedOnce", ClaimReward},
    {"AHelpRequestTakesFiveLives", GiveLives},
    {"AGiverHelpsARequestOnce", GiveTwice},
    {"APlayerHasOneOpenHelpRequest", AskTwice},
    {"ATeamStopsAtFifty", FillTeam},
    {"ATeamGoesWithItsLastMember", LeaveAll},
    {"AFounderFoundsOneTeam", FoundTwice},
    {"TheChatKeepsItsRate", FloodChat, "limits.chat_messages_per_minute = 10"},
    {"ASupportTicketComesOnceADay", SendTickets},
    {"ASyncKeyIsRedeemedOnce", RedeemSyncKey},
    {"ARoundSettlesOnceAndPaysEachPrizeOnce", SettleRound, "star_clash.group_size = 12"},
    {"TheTeamChestPaysOnce", OpenChest,
     "team_chest.target_stars = 110\nstar_clash.group_size = 1\nfriendly_fun.group_size = 1"},
    {"AGroupTakesNoMoreThanItsSize", FillGroups, "star_clash.group_size = 12"},
};

/// A race, and how many server processes share the requests.
using RaceCase = std::tuple<std::size_t, int>;

// Holds no state, as each case builds its own server or nodes.
class Races : public testing::TestWithParam<RaceCase> {};

TEST_P(Races, Hold)
{
    const auto [race, processes] = GetParam();
    const std::string settings{RACES[race].settings};
    // One server and a set of nodes are both a TestBackend, so the race itself does not know which
    // it runs on.
    if (processes == 1) {
        TestServer server{settings};
        RACES[race].run(server);
    } else {
        TestNodes nodes{processes, settings};
        RACES[race].run(nodes);
    }
}

std::string NameOf(const testing::TestParamInfo<RaceCase>& info)
{
    const auto [race, processes] = info.param;
    // The first race on three processes becomes ARewardIsClaimedOnceOnThreeProcesses. Every count
    // other than 1 gets that ending, so another count in the list below needs a name here too, or
    // two tests would share one.
    return fmt::format("{}On{}", RACES[race].name, processes == 1 ? "OneProcess" : "ThreeProcesses");
}

// Pairs every row of RACES with 1 and with 3 processes. The range follows the size of the table,
// so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(, Races,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(RACES)), testing::Values(1, 3)),
                         NameOf);

} // namespace
} // namespace server_test
