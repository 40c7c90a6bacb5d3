#include "dev/load/Load.h"
#include "server/ServerTest.h"
#include "support/server/TestNodes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace server_test {
namespace {

int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool Accepts(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

/// Debian's haproxy with the configuration that the documentation gives, on loopback in front of two nodes.
class Balancer {
public:
    Balancer(int first, int second) : port(FreePort())
    {
        std::vector<std::string> settings{fmt::format("TUMBLIX_LISTEN=127.0.0.1:{}", port),
                                          fmt::format("TUMBLIX_NODE_1=127.0.0.1:{}", first),
                                          fmt::format("TUMBLIX_NODE_2=127.0.0.1:{}", second)};
        std::vector<char*> environment;
        for (std::string& setting : settings) {
            environment.push_back(setting.data());
        }
        for (char** inherited = environ; *inherited != nullptr; ++inherited) {
            environment.push_back(*inherited);
        }
        environment.push_back(nullptr);
        const char* arguments[] = {"haproxy", "-db", "-f", TUMBLIX_BALANCER_CONFIG, nullptr};
        if (posix_spawnp(&id, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environment.data()) != 0) {
            throw std::runtime_error("cannot run haproxy: install it, as scripts/packages.txt says");
        }
        for (int tries = 0; !Accepts(port); ++tries, std::this_thread::sleep_for(20ms)) {
            if (tries == 500 || waitpid(id, nullptr, WNOHANG) != 0) {
                throw std::runtime_error("haproxy did not start");
            }
        }
    }

    ~Balancer()
    {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
    }

    const int port;

private:
    pid_t id = 0;
};

TEST(Nodes, ServeOneGameBehindTheBalancer)
{
    const TestNodes nodes{2};
    const Balancer balancer{nodes.PortOf(0), nodes.PortOf(1)};
    std::vector<TestPlayer> players;
    for (int count = 0; count < 6; ++count) {
        players.emplace_back(balancer.port, nodes.CaFile()).Register(30);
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
