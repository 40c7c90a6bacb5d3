#pragma once

#include "support/server/TestDatabase.h"
#include "support/server/TestPlayer.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace Backend {

inline void PrintTo(const StatusCode& code, std::ostream* out)
{
    *out << code.displayName;
}

inline void PrintTo(const Text& text, std::ostream* out)
{
    *out << (text.IsNull() ? "null" : '"' + text.Str() + '"');
}

} // namespace Backend

/// The server's tests are written in this namespace, so that they can name packets and endpoints plainly.
namespace server_test {

using namespace Backend;
using namespace Backend::DataStructures;
using namespace Backend::ServerInfo;
using namespace std::chrono_literals;
using server::Competition;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// One field of every row.
template <class Row, class Field>
std::vector<Field> Column(const std::vector<Row>& rows, Field Row::*field)
{
    std::vector<Field> column;
    column.reserve(rows.size());
    for (const Row& row : rows) {
        column.push_back(row.*field);
    }
    return column;
}

inline std::optional<StatusCode> StatusOf(const HttpsClient::Reply& reply)
{
    return reply.status == 200 ? FromJson<DataPacket>(reply.body).value().statusCode : std::nullopt;
}

inline std::vector<TestPlayer> Players(const TestBackend& server, int count, int level)
{
    std::vector<TestPlayer> players;
    players.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        players.emplace_back(server, level);
    }
    return players;
}

/// The first player leads.
inline std::vector<TestPlayer> TeamOf(const TestBackend& server, int count)
{
    auto players = Players(server, count, 30);
    const std::string teamId = players.front().CreateTeam();
    for (TestPlayer& player : std::span{players}.subspan(1)) {
        player.JoinTeam(teamId);
    }
    return players;
}

inline std::vector<PendingRewardType> PendingRewards(TestPlayer& player)
{
    return Column(player.Get(API_SERVER_SNAPSHOT).pendingRewards, &PendingReward::rewardType);
}

struct Progress {
    std::string token;
    int acknowledgedLevel = 1;
    int refusals = 0;
};

/// Raises the player's level one at a time, up to the top or until its server is gone. A step that the server refuses,
/// as it may when the database is busy, is sent again, as the game does; it is not acknowledged, so it cannot be lost.
inline Progress ClimbUntilCutOff(TestPlayer player, int top, std::atomic<int>& writes)
{
    constexpr int MOST_REFUSALS = 20;
    int refusals = 0;
    try {
        while (player.level < top && refusals < MOST_REFUSALS) {
            if (player.Post(API_SEND_SYNC_VALUES, {.playerLevel = player.level + 1, .playerLives = 5}).Succeeded()) {
                ++player.level;
                ++writes;
            } else {
                ++refusals;
            }
        }
    } catch (const std::runtime_error&) {
    }
    return {player.token, player.level, refusals};
}

/// The name of a reply's code, or "HTTP" and the status of one that has none.
template <class Reply>
std::string OutcomeOf(const Reply& reply)
{
    if constexpr (std::is_same_v<Reply, HttpsClient::Reply>) {
        return reply.status == 200 ? std::string{StatusOf(reply).value().displayName}
                                   : fmt::format("HTTP {}", reply.status);
    } else {
        return std::string{reply.statusCode.value().displayName};
    }
}

/// Has every player act at one moment, each on a thread, and counts the replies by the name of their code. Each is
/// connected beforehand, so that no handshake staggers them.
template <class Action>
std::map<std::string, int> AllAtOnce(std::span<TestPlayer> players, const Action& action)
{
    std::latch ready{std::ssize(players)};
    std::vector<std::future<std::string>> replies;
    for (TestPlayer& player : players) {
        replies.push_back(std::async(std::launch::async, [&] {
            player.Send(HEALTH);
            ready.arrive_and_wait();
            return OutcomeOf(action(player));
        }));
    }
    std::map<std::string, int> counts;
    for (auto& reply : replies) {
        ++counts[reply.get()];
    }
    return counts;
}

} // namespace server_test
