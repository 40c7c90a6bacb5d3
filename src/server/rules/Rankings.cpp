/*
 * Answers ranking requests with lists of the best players and teams, and with the details of one
 * player. The lists hand the store the call's token, pass the result through AsCaller and then
 * turn it into ranked rows.
 */
#include "server/rules/Rankings.h"

#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

constexpr int TOP_TEAMS = 100;

} // namespace

wire::BackendUserList WorldTop(Call& call)
{
    return {.users = RankedUsers(call, AsCaller(call, call.store.players.WorldTop(call.token)))};
}

wire::BackendUserList CountryTop(Call& call)
{
    return {.users = RankedUsers(call, AsCaller(call, call.store.players.CountryTop(call.token)))};
}

wire::TeamList TopTeams(Call& call)
{
    return RankedTeams(call, AsCaller(call, call.store.teams.Top(call.token, TOP_TEAMS)));
}

wire::PlayerInfoResponse PlayerInfo(Call& call)
{
    // The player and both ranks come from one lookup by the user id in the call's argument. No
    // match ends the call with USER_NOT_FOUND.
    const auto [player, worldRank, countryRank] =
        Required(call.store.players.FindRankedByUserId(call.argument), StatusCode::USER_NOT_FOUND);
    return {
        .user = UserView(call, player),
        .totalStars = player.stars,
        .lastSeen = TimeAgoText(call.now - player.seenAt),
        .countryRank = countryRank,
        .worldRank = worldRank,
        .heavenTrialStarsTotal = player.crowns,
    };
}

} // namespace server
