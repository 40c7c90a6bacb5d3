#include "dev/load/Scenarios.h"

#include "online/packets/Json.h"
#include "online/packets/Limits.h"
#include "online/packets/ServerInfo.h"

namespace {

using namespace Backend::ServerInfo;
using Request = HttpsClient::Request;

/// A random player, about to make a request.
struct Visit {
    Visit(const Population& players, std::mt19937& random) : player(players[random() % players.size()]), random(random)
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
    return visit.Get(API_GET_LEVEL_HIGHSCORES,
                     std::to_string(std::min(visit.player.level, Backend::Limits::LAST_LEVEL)));
}

Request StarClash(const Visit& visit)
{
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
    static constexpr std::pair<int, Request (*)(const Visit&)> PERCENTAGES[] = {
        {25, Sync},    {20, Snapshot}, {15, Rankings}, {10, StarClash}, {10, LevelScores},
        {8, TeamPage}, {8, Win},       {2, Login},     {2, PlayerCard},
    };
    int roll = static_cast<int>(visit.random() % 100);
    return std::ranges::find_if(PERCENTAGES, [&](const auto& row) { return (roll -= row.first) < 0; })->second(visit);
}

template <Request (*make)(const Visit&)>
Request ByRandomPlayer(const Population& players, std::mt19937& random)
{
    return make({players, random});
}

constexpr Scenario SCENARIOS[] = {
    {"health", ByRandomPlayer<Health>},     {"snapshot", ByRandomPlayer<Snapshot>}, {"sync", ByRandomPlayer<Sync>},
    {"rankings", ByRandomPlayer<Rankings>}, {"mixed", ByRandomPlayer<Mixed>},
};

} // namespace

std::span<const Scenario> AllScenarios()
{
    return SCENARIOS;
}
