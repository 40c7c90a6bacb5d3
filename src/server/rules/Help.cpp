#include "server/rules/Help.h"

#include "server/rules/Chat.h"
#include "server/rules/Claims.h"
#include "server/rules/Teams.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

#include <fmt/chrono.h>

namespace server {

wire::BackendUser RequestHelp(Call& call)
{
    Require(call.caller.teamId != 0, StatusCode::UNAUTHORIZED);
    Require(!IsAskingForLives(call, call.caller), StatusCode::REQUEST_IN_PROGRESS);
    const Config::Limits& limits = call.config.limits;
    if (const Duration wait = call.caller.helpAskedAt + limits.helpCoolDown - call.now; wait > Duration{}) {
        wire::BackendUser answer = OwnUserView(call);
        answer.statusCode = StatusCode::REQUEST_TOO_EARLY;
        answer.helpRequestAvailableIn = "You can ask for lives again in " + TimeLeftText(wait);
        return answer;
    }
    // A request lapses, since a small team could never fill it and its owner could then never ask again.
    call.store.help.OpenRequest(call.caller.id, call.now, call.now + limits.helpRequestLife);
    PostToChat(call, "Can you spare a life?", wire::ChatMessageType::LIVES_REQUEST);
    call.caller = call.store.players.Get(call.caller.id);
    return OwnUserView(call);
}

wire::BackendUser SendHelp(Call& call, const wire::UserIDRequest& request)
{
    // The givers take turns, so that the request takes no more lives than it asked for. Read again once held.
    call.store.players.Lock(TeamMate(call, request).id);
    const Player receiver = TeamMate(call, request);
    Require(receiver.helpsReceived < Backend::Limits::LIVES_PER_REQUEST, StatusCode::VALUE_IS_FULL);
    Require(IsAskingForLives(call, receiver));
    Require(!call.store.help.HasGiven(call.caller, receiver), StatusCode::REQUEST_IN_PROGRESS);

    call.store.help.AddGift(call.caller, receiver);
    return UserView(call, call.store.players.Get(receiver.id));
}

wire::HelpRewardList ClaimLives(Call& call)
{
    wire::HelpRewardList list;
    for (const Gift& gift : call.store.help.ClaimGifts(call.caller.id, ClaimKeyOf(call))) {
        list.rewards.push_back({
            .helpID = std::to_string(gift.id),
            .helpFrom = gift.giverUserId,
            .helpFromNickname = gift.giverNickname,
            .helpTo = call.caller.userId,
            .helpRequestDate = fmt::format("{:%FT%TZ}", fmt::gmtime(gift.askedAt)),
        });
    }
    return list;
}

} // namespace server
