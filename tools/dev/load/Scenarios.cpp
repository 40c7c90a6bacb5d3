/*
 * Turns seeded players into the HTTPS requests that load clients send, one for each call. A row of
 * the scenario table pairs a name with a function that picks a player, either at random or by
 * client number, and wraps it in a Visit for one request builder. The builders draw what they vary
 * from the caller's generator. NextWin alone keeps state between calls, in thread-local vectors,
 * so its requests depend on what the same thread sent before.
 */
#include "dev/load/Scenarios.h"

#include "online/packets/Json.h"
#include "online/packets/Limits.h"
#include "online/packets/ServerInfo.h"

namespace {

using namespace Backend::ServerInfo;
using Request = HttpsClient::Request;

/// A random player, about to make a request.
struct Visit {
    Visit(const Population& players, std::size_t index, std::mt19937& random)
        : index(index), player(players[index]), random(random)
    {}

    Request Get(const Backend::Endpoint& endpoint, std::string_view argument = {}) const
    {
        return {endpoint.verb, endpoint.PathWith(argument), player.token};
    }

    template <class Endpoint>
    Request Post(const Endpoint& endpoint, const typename Endpoint::Request& packet) const
    {
        return {endpoint.verb, std::string{endpoint.path}, player.token, Backend::ToJson(packet)};
    }

    std::size_t index;
    // Refers to the caller's population, as `random` does to its generator, so a Visit must not
    // outlive the call that made it.
    const SeededPlayer& player;
    std::mt19937& random;
};

Request Health(const Visit& visit)
{
    return visit.Get(HEALTH);
}

Request Snapshot(const Visit& visit)
{
    return visit.Get(API_SERVER_SNAPSHOT);
}

Request Sync(const Visit& visit)
{
    return visit.Post(API_SEND_SYNC_VALUES, SomeSyncValues(visit.player.level, visit.random));
}

Request Rankings(const Visit& visit)
{
    static constexpr Backend::Endpoint LISTS[] = {API_HIGHSCORES_WORLD_TOP_50, API_HIGHSCORES_COUNTRY_TOP_50,
                                                  API_TEAMS_TOP_100};
    return visit.Get(LISTS[visit.random() % std::size(LISTS)]);
}

Request Win(const Visit& visit)
{
    return visit.Post(API_LEVEL_COMPLETION_LIST, SomeWin(visit.player.level, visit.random));
}

Request LevelScores(const Visit& visit)
{
    // A player's level may lie beyond the last one that has scores, so it is capped.
    return visit.Get(API_GET_LEVEL_HIGHSCORES,
                     std::to_string(std::min(visit.player.level, Backend::Limits::LAST_LEVEL)));
}

/// As the game does after each win: the new level's win, then the level that it reached. Each client plays one player
/// of its own, so each thread keeps its players' progress.
Request NextWin(const Visit& visit)
{
    thread_local std::vector<int> reached;
    thread_local std::vector<bool> synced;
    // Grows but never shrinks: index 3 makes four entries, index 7 then makes eight, and index 3
    // again leaves all eight.
    reached.resize(std::max(reached.size(), visit.index + 1));
    // New entries count as synced, so a player's first request is a win and not a sync.
    synced.resize(reached.size(), true);
    int& level = reached[visit.index];
    // A new entry is 0 and takes the seeded level here; later the progress made is the higher of
    // the two.
    level = std::max(level, visit.player.level);
    // Wins and syncs take turns. A player seeded at level 12 sends the win of 12, then a sync at
    // 13, then the win of 13, as long as the limits are higher.
    if (!synced[visit.index]) {
        synced[visit.index] = true;
        return visit.Post(API_SEND_SYNC_VALUES, SomeSyncValues(level, visit.random));
    }
    level = std::min(level + 1, Backend::Limits::HEAVEN_TRIAL_LEVEL);
    synced[visit.index] = false;
    auto win = SomeWin(level, visit.random);
    // The values are made for the level just reached, but the entry must name the level that was
    // won, one below it.
    win.list.front().levelNumber = std::min(level - 1, Backend::Limits::LAST_LEVEL);
    return visit.Post(API_LEVEL_COMPLETION_LIST, win);
}

Request StarClash(const Visit& visit)
{
    // Players below the required level ask for a snapshot instead, so the scenario still sends one
    // request per call.
    return visit.player.level >= Backend::Limits::STAR_CLASH_LEVEL ? visit.Get(API_STAR_CLASH_GROUP) : Snapshot(visit);
}

Request TeamPage(const Visit& visit)
{
    if (!visit.player.inTeam) {
        return visit.Post(API_TEAMS_RANDOM_OPEN, {.requestInt = visit.player.level});
    }
    return visit.random() % 2 == 0 ? visit.Get(API_TEAMS_MYTEAM_MEMBERS) : visit.Get(API_TEAM_MESSAGES);
}

Request Login(const Visit& visit)
{
    return visit.Post(API_LOGIN, {});
}

Request PlayerCard(const Visit& visit)
{
    return visit.Get(API_PLAYERINFO, visit.player.userId);
}

/// Roughly what a game sends while its player wins a level and passes through the menu.
Request Mixed(const Visit& visit)
{
    // The shares must add up to 100. With less, a high roll would run off the end of the table,
    // and the result of the search is used without a check.
    static constexpr std::pair<int, Request (*)(const Visit&)> PERCENTAGES[] = {
        {25, Sync},    {20, Snapshot}, {15, Rankings}, {10, StarClash}, {10, LevelScores},
        {8, TeamPage}, {8, Win},       {2, Login},     {2, PlayerCard},
    };
    int roll = static_cast<int>(visit.random() % 100);
    // Takes each share off the roll until it falls below zero. A roll of 47 goes to 22, 2 and then
    // -13, which picks Rankings.
    return std::ranges::find_if(PERCENTAGES, [&](const auto& row) { return (roll -= row.first) < 0; })->second(visit);
}

template <Request (*make)(const Visit&)>
Request ByRandomPlayer(const Population& players, std::mt19937& random, std::size_t)
{
    // The population must not be empty, here and in ByOwnPlayer, since its size is the divisor.
    return make({players, random() % players.size(), random});
}

template <Request (*make)(const Visit&)>
Request ByOwnPlayer(const Population& players, std::mt19937& random, std::size_t client)
{
    // Clients have a player each only while there are at least as many players: with 10, clients 3
    // and 13 share one.
    return make({players, client % players.size(), random});
}

constexpr Scenario SCENARIOS[] = {
    {"health", ByRandomPlayer<Health>},     {"snapshot", ByRandomPlayer<Snapshot>}, {"sync", ByRandomPlayer<Sync>},
    {"rankings", ByRandomPlayer<Rankings>}, {"wins", ByOwnPlayer<NextWin>},         {"mixed", ByRandomPlayer<Mixed>},
};

} // namespace

std::span<const Scenario> AllScenarios()
{
    return SCENARIOS;
}
