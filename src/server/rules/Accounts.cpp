#include "server/rules/Accounts.h"

#include "online/packets/Countries.h"
#include "online/packets/StringUtils.h"
#include "server/rules/Competitions.h"
#include "server/rules/Rounds.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

using Backend::Limits::HEAVEN_TRIAL_LEVEL;

constexpr std::size_t USER_ID_BYTES = 8;
constexpr std::size_t LONGEST_DEVICE_FACT = 256;
constexpr int MOST_LIVES = 99;
constexpr int MOST_COINS = 999'999;
constexpr int MOST_ITEMS = 99'999;

void CheckRegistration(const wire::BackendUser& request)
{
    Require(!OnOneLine(request.deviceID.Str()).empty() && InRange(request.currentLevel, 1, HEAVEN_TRIAL_LEVEL));
    for (const auto& fact : {request.deviceID, request.deviceModel, request.deviceLanguage, request.clientVersion,
                             request.installationDate}) {
        Require(fact.Str().size() <= LONGEST_DEVICE_FACT);
    }
}

void CheckSyncValues(const wire::PlayerSyncValues& values)
{
    Require(InRange(values.playerLevel, 1, HEAVEN_TRIAL_LEVEL) && InRange(values.playerLives, 0, MOST_LIVES) &&
            InRange(values.playerCoins, 0, MOST_COINS) && values.starChestStars >= 0 &&
            InRange(values.heavenTrialStageNumber, 0, HEAVEN_TRIAL_LEVEL));
    for (const int count :
         {values.playerBooster1, values.playerBooster2, values.playerBooster3, values.playerUserPower1,
          values.playerUserPower2, values.playerUserPower3, values.playerUserPower4}) {
        Require(InRange(count, 0, MOST_ITEMS));
    }
}

Player CreateAccount(const Call& call, wire::BackendUser user)
{
    constexpr std::size_t DIGITS_IN_NAME = 5;
    user.userID = RandomHex(USER_ID_BYTES);
    user.nickname =
        fmt::format("Player {:05}", std::stoi(user.userID.Str().substr(0, DIGITS_IN_NAME), {}, 16) % 100'000);
    user.country = Backend::DEFAULT_COUNTRY;
    return call.store.players.Get(call.store.players.Create(user, call.now));
}

/// An account has one token, so this also shuts out whoever held the last.
wire::AccessToken IssueToken(const Call& call)
{
    const std::string token = NewToken();
    call.store.players.SetToken(call.caller.id, Digest::Of(token));
    return {.token = token, .user = OwnUserView(call)};
}

} // namespace

wire::AccessToken Register(Call& call, const wire::BackendUser& request)
{
    CheckRegistration(request);
    const auto known = call.store.players.FindByDevice(Digest::Of(request.deviceID.Str()));
    call.caller = known ? *known : CreateAccount(call, request);

    wire::AccessToken answer;
    if (call.store.players.SyncValuesOf(call.caller.id)) {
        answer.statusCode = StatusCode::FULL_SYNC_DEVICE;
        answer.syncUUID = IssueSyncKey(call, SyncPurpose::Device, call.caller.id);
    } else {
        answer = IssueToken(call);
    }
    answer.deviceIDExists = known.has_value();
    return answer;
}

wire::LoginResponse Login(Call& call, const wire::Login&)
{
    const OwnFacts facts = Required(call.store.teams.OwnFactsOf(call.token), StatusCode::INVALID_TOKEN);
    call.caller = facts.player;
    return {.user = OwnUserView(call, IfRunning(call, facts.latestTrialEntry)), .team = OwnTeamView(call, facts.team)};
}

wire::FullSyncResponse SyncDevice(Call& call, const wire::FullSyncRequest& request)
{
    PlayerStore& players = call.store.players;
    call.caller = Required(players.FindByDevice(Digest::Of(request.deviceID.Str())), StatusCode::UNAUTHORIZED);
    Required(players.RedeemSyncKey(call.caller.id, SyncPurpose::Device, Digest::Of(request.syncUUID.Str()), call.now),
             StatusCode::UNAUTHORIZED);

    wire::FullSyncResponse answer = FullSyncView(call);
    answer.accessToken = IssueToken(call);
    return answer;
}

wire::DataPacket StoreSyncValues(Call& call, const wire::PlayerSyncValues& values)
{
    CheckSyncValues(values);
    call.caller = Required(call.store.players.SetSyncValues(call.token, values, call.now), StatusCode::INVALID_TOKEN);
    return {};
}

wire::ChangeNicknameResponse ChangeNickname(Call& call, const wire::ChangeNicknameRequest& request)
{
    const std::string nickname = OnOneLine(request.nickname.Str());
    auto complaint = Backend::StringUtils::ValidateNickname(nickname);
    if (!complaint && HasControlCharacters(nickname)) {
        complaint = "Nickname contains characters that cannot be shown.";
    }
    if (complaint) {
        return {{StatusCode::INVALID_DATA}, false, *complaint, call.caller.nickname};
    }
    call.store.players.SetNickname(call.caller.id, nickname);
    return {.ok = true, .nickname = nickname};
}

wire::ChangeCountryResponse ChangeCountry(Call& call, const wire::ChangeCountryRequest& request)
{
    if (!Backend::FindCountry(request.country.Str())) {
        return {{StatusCode::INVALID_DATA}, false, "Please choose a country from the list.", call.caller.country};
    }
    call.store.players.SetCountry(call.caller.id, request.country.Str());
    return {.ok = true, .country = request.country};
}

std::string IssueSyncKey(const Call& call, SyncPurpose purpose, Id sourceId)
{
    std::string key = NewUuid();
    const Time expiry = call.now + call.config.limits.syncKeyLife;
    call.store.players.SetSyncKey(call.caller.id, purpose, Digest::Of(key), sourceId, expiry);
    return key;
}

wire::FullSyncResponse FullSyncView(const Call& call)
{
    const auto values = Required(call.store.players.SyncValuesOf(call.caller.id));
    wire::FullSyncResponse answer{.user = OwnUserView(call), .playerSyncValues = values, .team = OwnTeamView(call)};
    if (const auto trial = RunningEntry(call, call.caller, Competition::HeavenTrial); trial && values.isInHeavenTrial) {
        answer.joinHeavenTrialResponse = SeasonView(call, trial->round);
    }
    return answer;
}

} // namespace server
