#include "server/routes/Routes.h"

#include "online/packets/Json.h"
#include "online/packets/ServerInfo.h"
#include "server/rules/Accounts.h"
#include "server/rules/Chat.h"
#include "server/rules/Competitions.h"
#include "server/rules/Help.h"
#include "server/rules/Levels.h"
#include "server/rules/Rankings.h"
#include "server/rules/Snapshot.h"
#include "server/rules/Social.h"
#include "server/rules/Support.h"
#include "server/rules/Teams.h"

namespace server {
namespace {

using namespace Backend::ServerInfo;
using enum Route::Effect;

/// A rule that sets no code has succeeded.
template <class Response>
HttpReply PacketReply(Response packet)
{
    packet.statusCode = packet.statusCode.value_or(StatusCode::SUCCESS);
    return {.body = Backend::ToJson(packet), .outcome = packet.statusCode->displayName};
}

template <class Response>
HttpReply RefusalReply(StatusCode code)
{
    // For these, the game shows the message and never looks at the code.
    if constexpr (requires(Response response) { response.errorMessage; }) {
        return PacketReply(Response{{code}, false, "There was an error. Please try again later"});
    } else {
        return BareReply(code);
    }
}

template <class Response>
Route Bind(Backend::GetEndpoint<Response> endpoint, Route::Effect effect, Response (*rule)(Call&))
{
    const auto answer = [rule](Call& call, std::string_view) { return PacketReply(rule(call)); };
    return {endpoint, effect, answer, RefusalReply<Response>};
}

/// Whether a text in the JSON holds U+0000, which only an escape can write there. No game sends one, and PostgreSQL
/// cannot keep one, so both engines refuse it alike.
bool SpellsNul(std::string_view json)
{
    for (std::size_t index = 0; index < json.size(); ++index) {
        if (json[index] == '\\') {
            if (json.substr(index + 1, 5) == "u0000") {
                return true;
            }
            ++index; // The escaped character, which may be a backslash itself.
        }
    }
    return false;
}

template <class Request, class Response>
Route Bind(Backend::PostEndpoint<Request, Response> endpoint, Route::Effect effect,
           Response (*rule)(Call&, const Request&))
{
    const auto answer = [rule](Call& call, std::string_view body) {
        Require(!SpellsNul(body));
        return PacketReply(rule(call, Required(Backend::FromJson<Request>(body))));
    };
    return {endpoint, effect, answer, RefusalReply<Response>};
}

/// For a rule whose answer is one statement, once the caller is found: the request needs no transaction.
Route Alone(Route route)
{
    route.scope = Route::Scope::Statement;
    return route;
}

/// For a rule whose one statement also finds the caller.
Route OnItsOwn(Route route)
{
    route.scope = Route::Scope::OwnStatement;
    return route;
}

HttpReply NoPicture(StatusCode code)
{
    HttpReply reply = BareReply(code);
    reply.status = HttpStatus::NotFound;
    return reply;
}

HttpReply AnswerPicture(Call& call, std::string_view)
{
    return {.body = Required(ProfilePicture(call), StatusCode::FACEBOOK_PROFILE_PICTURE_MISSING),
            .contentType = "image/png"};
}

const std::vector<Route>& AllRoutes()
{
    static const std::vector<Route> ROUTES{
        Bind(API_REGISTRATION, Writes, Register),
        OnItsOwn(Bind(API_LOGIN, Reads, Login)),
        Bind(API_FULL_DEVICE_SYNC, Writes, SyncDevice),
        OnItsOwn(Bind(API_SEND_SYNC_VALUES, Writes, StoreSyncValues)),
        Bind(API_CHANGE_NICKNAME, Writes, ChangeNickname),
        Bind(API_CHANGE_COUNTRY, Writes, ChangeCountry),
        OnItsOwn(Bind(API_SERVER_SNAPSHOT, Reads, Snapshot)),

        Bind(API_LEVEL_COMPLETION_LIST, Writes, RecordWins),
        OnItsOwn(Bind(API_GET_LEVEL_HIGHSCORES, Reads, LevelHighScores)),
        Alone(Bind(API_MOVES_INFO, Reads, Moves)),

        OnItsOwn(Bind(API_HIGHSCORES_WORLD_TOP_50, Reads, WorldTop)),
        OnItsOwn(Bind(API_HIGHSCORES_COUNTRY_TOP_50, Reads, CountryTop)),
        OnItsOwn(Bind(API_TEAMS_TOP_100, Reads, TopTeams)),
        Alone(Bind(API_PLAYERINFO, Reads, PlayerInfo)),

        OnItsOwn(Bind(API_STAR_CLASH_GROUP, Reads, StarClashGroup)),
        OnItsOwn(Bind(API_FRIENDLY_FUN_GROUP, Reads, FriendlyFunGroup)),
        OnItsOwn(Bind(API_HEAVENTRIAL_GROUP, Reads, HeavenTrialGroup)),
        OnItsOwn(Bind(API_TEAM_TEAM_CHEST_MEMBERS, Reads, TeamChest)),
        Bind(API_JOIN_HEAVEN_TRIAL, Writes, JoinHeavenTrial),
        Bind(API_CLAIM_REWARD, Writes, ClaimReward),

        Bind(API_TEAM_CREATE, Writes, CreateTeam),
        Bind(API_TEAM_JOIN, Writes, JoinTeam),
        Bind(API_TEAM_LEAVE, Writes, LeaveTeam),
        Bind(API_TEAM_KICK, Writes, KickFromTeam),
        Alone(Bind(API_TEAM_INFO, Reads, TeamInfo)),
        Alone(Bind(API_TEAMS_RANDOM_OPEN, Reads, OpenTeams)),
        Alone(Bind(API_TEAMS_SEARCH, Reads, SearchTeams)),
        Alone(Bind(API_TEAMS_MYTEAM_MEMBERS, Reads, TeamMembers)),
        Bind(API_TEAM_SEND_MESSAGE, Writes, SendMessage),
        Alone(Bind(API_TEAM_MESSAGES, Reads, Messages)),
        Bind(API_TEAM_REQUEST_HELP, Writes, RequestHelp),
        Bind(API_TEAM_SEND_HELP, Writes, SendHelp),
        Bind(API_TEAM_CLAIMLIVES, Writes, ClaimLives),

        Alone(Bind(API_FAQ, Reads, Faq)),
        Bind(API_CONTACT, Writes, Contact),
        Bind(API_LOGDATA, Writes, LogData),

        Bind(API_FB_LOGIN, Writes, SocialLogin),
        Bind(API_FB_LOGOUT, Writes, SocialLogout),
        Bind(API_FULL_FB_SYNC, Writes, SyncSocial),
        Bind(API_FB_FRIENDS, Reads, Friends),
        Bind(STAND_IN_LOGIN, Writes, StandInLogin),
        {PROFILE_PICTURE, Reads, AnswerPicture, NoPicture},
    };
    return ROUTES;
}

/// The argument is not unescaped: the ids and numbers that it can name have no character that needs escaping.
std::optional<std::string_view> Match(std::string_view pattern, std::string_view path)
{
    const std::size_t slot = pattern.find(Backend::Endpoint::PLACEHOLDER);
    if (slot == pattern.npos) {
        return path == pattern ? std::optional<std::string_view>{""} : std::nullopt;
    }
    const std::string_view suffix = pattern.substr(slot + Backend::Endpoint::PLACEHOLDER.size());
    if (!path.starts_with(pattern.substr(0, slot)) || !path.substr(slot).ends_with(suffix)) {
        return std::nullopt;
    }
    return path.substr(slot, path.size() - slot - suffix.size());
}

} // namespace

std::optional<RouteMatch> FindRoute(std::string_view path)
{
    for (const Route& route : AllRoutes()) {
        if (const auto argument = Match(route.endpoint.path, path)) {
            return RouteMatch{route, std::string{*argument}};
        }
    }
    return std::nullopt;
}

HttpReply BareReply(StatusCode code)
{
    return PacketReply(wire::DataPacket{code});
}

} // namespace server
