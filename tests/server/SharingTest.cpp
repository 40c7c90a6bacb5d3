/*
 * Runs two servers on one database and sends the same player's requests through both at once, to
 * check that what may happen once happens once. The first test starts two separate processes, the
 * second two TestServer objects. ThroughEach multiplies a player over the servers, AllAtOnce
 * releases the requests together, and the tests count the outcomes; which request wins is left
 * open.
 */
#include "platform/headless/TemporaryFolder.h"
#include "server/Files.h"
#include "server/ServerTest.h"
#include "support/server/ServerProcess.h"

namespace server_test {
namespace {

struct Address {
    int port = 0;
    std::filesystem::path caFile;
};

/// The player once through each of the servers.
void ThroughEach(std::vector<TestPlayer>& crowd, const TestPlayer& player, std::span<const Address> servers)
{
    for (const auto& [port, caFile] : servers) {
        crowd.push_back(player.On(port, caFile));
    }
}

TEST(Sharing, TwoProcessesOnOneDatabaseFoundOneTeamAndGiveFiveLivesOneGiftFromEach)
{
    const platform::TemporaryFolder first;
    const platform::TemporaryFolder second;
    const auto database = DatabaseUnderTest();
    const auto storage = StorageOf(database.get());
    // SQLite's file is shared too, when both name it.
    server::WriteFile(second.Path() / "server.toml",
                      fmt::format("storage.database = '{}'\n", (first.Path() / "tumblix.sqlite").string()));
    const ServerProcess one{TUMBLIX_SERVER_PROGRAM, first.Path(), storage};
    const ServerProcess other{TUMBLIX_SERVER_PROGRAM, second.Path(), storage};
    const Address servers[] = {{one.Port(), one.CaFile()}, {other.Port(), other.CaFile()}};

    std::vector<TestPlayer> team;
    // One leader and twelve others, more than the five whose gifts a request can take.
    for (int count = 0; count < 13; ++count) {
        TestPlayer& member = team.emplace_back(one.Connect());
        member.Register(30);
        member.SetLevel(30);
    }
    TestPlayer& leader = team[0];
    std::vector<TestPlayer> founders;
    ThroughEach(founders, leader, servers);
    ThroughEach(founders, leader, servers);
    const auto founded = AllAtOnce(founders, [](TestPlayer& founder) {
        return founder.Post(API_TEAM_CREATE, {.teamName = "Twins", .requiredLevel = 1, .description = "All in"});
    });
    EXPECT_EQ(founded.at("SUCCESS"), 1);
    // AllAtOnce keeps only the names of the outcomes, so the team's id is read from a fresh login.
    const std::string teamId = leader.Post(API_LOGIN).team.value().teamID.Str();
    for (TestPlayer& member : std::span{team}.subspan(1)) {
        member.JoinTeam(teamId);
    }

    leader.Get(API_TEAM_REQUEST_HELP);
    std::vector<TestPlayer> givers;
    // Twelve members through two servers make 24 gifts at once: each member competes with itself
    // as well as with the others, and five in all may succeed.
    for (const TestPlayer& member : std::span{team}.subspan(1)) {
        ThroughEach(givers, member, servers);
    }
    const auto given =
        AllAtOnce(givers, [&](TestPlayer& giver) { return giver.Post(API_TEAM_SEND_HELP, {.userID = leader.userId}); });
    EXPECT_EQ(given.at("SUCCESS"), 5);
    // Requests that collide in the database have to end in an ordinary refusal.
    EXPECT_FALSE(given.contains("DATABASE_ERROR"));
    EXPECT_EQ(leader.Get(API_TEAM_CLAIMLIVES).rewards.size(), 5u);
    EXPECT_EQ(leader.On(other.Port(), other.CaFile()).Post(API_LOGIN).team->helps, 5);
}

TEST(Sharing, TwoServersSettleARoundOnceAndPayItsPrizeOnce)
{
    TestServer one;
    TestServer other{"", one.Storage()};
    const Address servers[] = {{one.Port(), one.CaFile()}, {other.Port(), other.CaFile()}};
    TestPlayer winner{one, 20};
    winner.Win(19, 3);
    one.Advance(30 * 24h);
    // Each server has its own clock, and the round must be over for both.
    other.SetTime(one.Now());

    std::vector<TestPlayer> twins;
    for (int count = 0; count < 10; ++count) {
        ThroughEach(twins, winner, servers);
    }
    AllAtOnce(twins, [](TestPlayer& twin) { return twin.Get(API_SERVER_SNAPSHOT); });
    const auto rewards = winner.Get(API_SERVER_SNAPSHOT).pendingRewards;
    ASSERT_EQ(rewards.size(), 1u);
    // One claim, repeated since its answer may be lost, and another: the first is the same success each time.
    for (std::size_t index = 0; index < twins.size(); ++index) {
        // Of the twenty twins, 0, 4, 8, 12 and 16 send "other" and fifteen send "repeated", the
        // latter through both servers.
        twins[index].claimKey = index % 4 == 0 ? "other" : "repeated";
    }
    const auto claims =
        AllAtOnce(twins, [&](TestPlayer& twin) { return twin.Post(API_CLAIM_REWARD, {.rewardID = rewards[0].id}); });
    // Whichever key comes first owns the claim and all its repeats succeed, so the split is 15 to
    // 5 or 5 to 15 and nothing between.
    EXPECT_THAT(claims, testing::AnyOf(ElementsAre(testing::Pair("ALREADY_CLAIMED", 5), testing::Pair("SUCCESS", 15)),
                                       ElementsAre(testing::Pair("ALREADY_CLAIMED", 15), testing::Pair("SUCCESS", 5))));
    EXPECT_THAT(winner.Get(API_SERVER_SNAPSHOT).pendingRewards, IsEmpty());
}

} // namespace
} // namespace server_test
