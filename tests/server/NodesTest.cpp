#include "dev/load/Balancer.h"
#include "dev/load/Load.h"
#include "server/ServerTest.h"
#include "support/server/TestNodes.h"

#include <iostream>
#include <regex>
#include <thread>

namespace server_test {
namespace {

/// What each node did, shown when the test has failed by the time it ends.
struct ShowLogsOnFailure {
    const TestNodes& nodes;

    ~ShowLogsOnFailure()
    {
        if (testing::Test::HasFailure()) {
            std::cerr << nodes.Logs();
        }
    }
};

TEST(Nodes, ServeOneGameBehindTheBalancer)
{
    const TestNodes nodes{2};
    const Balancer balancer{TUMBLIX_BALANCER_CONFIG, std::array{nodes.PortOf(0), nodes.PortOf(1)}};
    std::vector<TestPlayer> players;
    for (int count = 0; count < 6; ++count) {
        players.emplace_back(balancer.Port(), nodes.CaFile()).Register(30);
    }
    const std::string teamId = players[0].CreateTeam();
    for (TestPlayer& player : std::span{players}.subspan(1)) {
        player.JoinTeam(teamId);
        player.Post(API_TEAM_SEND_MESSAGE, {.message = "hello"});
    }
    for (TestPlayer& player : players) {
        EXPECT_EQ(player.Get(API_TEAMS_MYTEAM_MEMBERS).users.size(), 6u);
        EXPECT_THAT(Column(player.Get(API_TEAM_MESSAGES).list, &ChatMessage::message),
                    testing::Contains("hello").Times(5));
    }
    EXPECT_GT(nodes.CountRequests(0, "POST /register"), 0);
    EXPECT_GT(nodes.CountRequests(1, "POST /register"), 0);
}

TEST(Nodes, KeepServingAndKeepEveryAcknowledgedWriteWhenOneIsKilled)
{
    constexpr int TOP = 150;
    TestNodes nodes{3};
    const ShowLogsOnFailure logs{nodes};
    std::vector<TestPlayer> players;
    for (int count = 0; count < 12; ++count) {
        players.emplace_back(nodes).Register(1);
    }
    std::atomic<int> writes = 0;
    std::vector<std::future<Progress>> climbers;
    climbers.reserve(players.size());
    for (TestPlayer& player : players) {
        climbers.push_back(std::async(std::launch::async, ClimbUntilCutOff, std::move(player), TOP, std::ref(writes)));
    }
    while (writes < 200 && climbers.back().wait_for(1ms) != std::future_status::ready) {
    }
    nodes.Kill(1);

    for (std::size_t index = 0; index < climbers.size(); ++index) {
        const Progress progress = climbers[index].get();
        // The players took the nodes in turn.
        if (index % 3 != 1) {
            EXPECT_EQ(progress.acknowledgedLevel, TOP) << progress.refusals << " steps were refused";
        }
        TestPlayer player{nodes.PortOf(0), nodes.CaFile()};
        player.token = progress.token;
        EXPECT_GE(player.Post(API_LOGIN).user.value().currentLevel, progress.acknowledgedLevel);
    }
}

// The requests that a killed server held are lost with it, but no connection made after the kill may fail, however
// soon after it comes, nor while the server is taken back.
TEST(Nodes, HideAKilledServerBehindTheBalancerAndTakeItBackWhenItStartsAgain)
{
    constexpr int PLAYERS = 9;
    constexpr int MOST_TRIES = 600;
    TestNodes nodes{3, "", 1};
    const Balancer balancer{TUMBLIX_BALANCER_CONFIG, std::array{nodes.PortOf(0), nodes.PortOf(1), nodes.PortOf(2)}};
    const ShowLogsOnFailure logs{nodes};
    const auto newPlayer = [&] {
        TestPlayer player{balancer.Port(), nodes.CaFile()};
        player.Register(1);
        return player;
    };
    // Each keeps its connection, and the fewest connections spread them over all three.
    std::vector<TestPlayer> players;
    for (int count = 0; count < PLAYERS; ++count) {
        players.push_back(newPlayer());
    }
    ASSERT_GT(nodes.CountRequests(1, "POST /register"), 0);

    nodes.Kill(1);
    // Those of the killed server reconnect, as the game does with a kept connection that was closed.
    for (std::size_t index = 0; index < players.size(); ++index) {
        EXPECT_TRUE(players[index].Post(API_SEND_SYNC_VALUES, {.playerLevel = 2, .playerLives = 5}).Succeeded())
            << "player " << index << " after the kill";
    }
    for (int count = 0; count < PLAYERS; ++count) {
        EXPECT_NO_THROW(newPlayer()) << "new player " << count << " after the kill";
    }

    nodes.Restart(1);
    int tries = 0;
    for (; tries < MOST_TRIES && nodes.CountRequests(1, "POST /register") == 0; ++tries) {
        EXPECT_NO_THROW(newPlayer()) << "at try " << tries << " after the restart";
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(tries, MOST_TRIES) << "the balancer did not take the server back";
    for (TestPlayer& player : players) {
        EXPECT_EQ(player.Post(API_LOGIN).user.value().currentLevel, 2);
    }
}

// The requests that the killed server held, one on each of its connections, are lost, but no other: a connection that
// reaches it while it dies fails before the request leaves and is made again, and one made once it is gone the balancer
// sends to another. When it starts again, nothing fails.
TEST(Nodes, LoseOnlyTheRequestsOfAKilledServerInTheLoadThroughTheBalancer)
{
    const TestDatabase database;
    testing::internal::CaptureStdout();
    RunLoad({.players = 60,
             .connections = 12,
             .seconds = 6,
             .json = true,
             .engine = "postgresql",
             .connection = database.Connection(),
             .nodes = 3,
             .balancer = TUMBLIX_BALANCER_CONFIG,
             .killOneAt = 1,
             // Long enough for the reconnections that a dead server refuses to have been given up on.
             .restartAt = 5});
    const std::string printed = testing::internal::GetCapturedStdout();
    const auto count = [&](const std::string& wave, const std::string& figure) {
        std::smatch found;
        const std::regex pattern{'"' + wave + R"(": \{[^}]*")" + figure + R"(": (\d+))"};
        return std::regex_search(printed, found, pattern) ? std::stoi(found[1]) : -1;
    };
    EXPECT_EQ(count("start", "failed"), 0) << printed;
    EXPECT_GT(count("kill", "failed"), 0) << printed;
    // Each connection holds one request in flight, so one that lost two lost a request that never reached the server.
    EXPECT_EQ(count("kill", "failed"), count("kill", "connections")) << printed;
    EXPECT_EQ(count("kill", "on_new_connections"), 0) << printed;
    EXPECT_EQ(count("kill", "from_1s"), 0) << printed;
    EXPECT_EQ(count("restart", "failed"), 0) << printed;
}

TEST(Nodes, CarryEveryScenarioOfTheLoadTogether)
{
    const TestDatabase database;
    EXPECT_EQ(RunLoad({.players = 300,
                       .connections = 6,
                       .seconds = 0.2,
                       .json = true,
                       .engine = "postgresql",
                       .connection = database.Connection(),
                       .nodes = 3}),
              0);
    EXPECT_NE(RunLoad({.players = 10,
                       .connections = 1,
                       .seconds = 0.1,
                       .engine = "postgresql",
                       .connection = database.Connection()}),
              0);
}

} // namespace
} // namespace server_test
