/*
 * Ties player accounts to social identities and uses the tie to carry progress between accounts,
 * list friends and find pictures. SocialLogin checks the identity with the provider, stores the
 * link and, if another account of the same identity is worth copying, hands out a sync key.
 * SyncSocial redeems that key, marks both accounts as synced and copies the progress to the
 * caller. The mark in turn makes the next login stricter about offering a sync.
 */
#include "server/rules/Social.h"

#include "online/packets/StringUtils.h"
#include "server/identity/StandInProvider.h"
#include "server/rules/Accounts.h"
#include "server/rules/Rounds.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

// A login must grant both. StandInLogin hands out the same list, so that its answer can be used
// for SocialLogin as it is.
constexpr std::array NEEDED_PERMISSIONS{"public_profile", "user_friends"};

// Callers that can do without a provider must decide so before they come here, as a config without
// standInIdentity ends the call.
std::unique_ptr<IdentityProvider> OpenProvider(const Call& call)
{
    Require(call.config.standInIdentity, StatusCode::FACEBOOK_CREDENTIALS_NOT_SET);
    return std::make_unique<StandInProvider>(call.store.social);
}

// The token decides who the user is, and the id in the request only has to agree with it. What is
// returned and later stored comes from the provider.
Identity VerifiedIdentity(const Call& call, const wire::FacebookCredentials& request)
{
    const auto identity = OpenProvider(call)->Verify(request.fbAccessToken.Str());
    Require(identity && identity->id == request.fbUserID.Str(), StatusCode::UNAUTHORIZED);
    for (const char* permission : NEEDED_PERMISSIONS) {
        Require(std::ranges::count(request.permissions, permission) > 0, StatusCode::FACEBOOK_INSUFFICIENT_PERMISSIONS);
    }
    return *identity;
}

/// The game logs in again at every change of scene. Two accounts that a sync has made level must therefore be left
/// alone until one pulls ahead, or they would overwrite each other for ever.
bool IsWorthSyncing(const Call& call, const SocialLink& link, const Player& other, int clientLevel)
{
    // With the game at level 45 and the caller stored at 40, another account at 45 is offered
    // before the first sync. After it, that account must reach 46.
    return link.synced ? other.level > std::max(clientLevel, call.caller.level) : other.level >= clientLevel;
}

/// The caller keeps their own id, team and places in the competitions, so that nothing is paid twice.
void CopyProgress(Call& call, const Player& source)
{
    PlayerStore& players = call.store.players;
    const Id id = call.caller.id;
    players.SetSyncValues(id, Required(players.SyncValuesOf(source.id)), call.now);
    players.SetNickname(id, source.nickname);
    players.SetCountry(id, source.country);
    // Only the lead is added, so totals never shrink: from 120 to 100 stars adds 20, from 80 to
    // 100 adds 0. The differences need the caller as they were before the reload below.
    players.AddStars(id, std::max(source.stars - call.caller.stars, 0));
    players.AddCrowns(id, std::max(source.crowns - call.caller.crowns, 0));
    // The call still holds the old values, and what follows builds on them.
    call.caller = players.Get(id);

    // The caller enters the trial that the source is in, but without the source's score. If they
    // are in a running trial already, Enter leaves that entry alone.
    if (const auto trial = RunningEntry(call, source, Competition::HeavenTrial)) {
        Enter(call, trial->round);
    }
}

struct Friend {
    Player player;
    std::string name;

    // Sorted upwards, the negated values put the highest level first, then the most crowns, then
    // the lowest tick.
    auto RankKey() const { return std::tuple{-player.level, -player.crowns, player.tick}; }
};

} // namespace

wire::FacebookCredentialsResponse SocialLogin(Call& call, const wire::FacebookCredentials& request)
{
    SocialStore& social = call.store.social;
    const Identity identity = VerifiedIdentity(call, request);
    // The level that the game claims only helps to decide whether a sync is offered. It is not
    // stored.
    Require(InRange(request.clientLevel, 1, Backend::Limits::HEAVEN_TRIAL_LEVEL));

    // Read before LogIn replaces the link, or every login would look like a repeated one.
    const SocialLink previous = social.LinkOf(call.caller.id);
    wire::FacebookCredentialsResponse answer{.firstLogin = previous.identity.id != identity.id};
    // The mark survives only a new login with the same identity. Another identity starts unsynced.
    const SocialLink link{identity, previous.synced && !answer.firstLogin};
    social.LogIn(call.caller.id, link);

    const auto other = social.FurthestOtherAccount(identity.id, call.caller.id);
    if (other && IsWorthSyncing(call, link, *other, request.clientLevel)) {
        answer.statusCode = StatusCode::FB_SYNC_AVAILABLE;
        answer.syncAvailable = true;
        // The key names the account to copy from, so SyncSocial takes the source from the key and
        // not from the request.
        answer.syncUUID = IssueSyncKey(call, SyncPurpose::Social, other->id);
    }
    return answer;
}

wire::DataPacket SocialLogout(Call& call, const wire::DataPacket&)
{
    call.store.social.LogOut(call.caller.id);
    return {};
}

wire::FullSyncResponse SyncSocial(Call& call, const wire::FullSyncRequest& request)
{
    Store& store = call.store;
    const Digest key = Digest::Of(request.syncUUID.Str());
    const Id sourceId = Required(store.players.RedeemSyncKey(call.caller.id, SyncPurpose::Social, key, call.now),
                                 StatusCode::UNAUTHORIZED);
    Require(call.caller.socialActive, StatusCode::FB_SYNC_DENIED);
    for (const Id id : {call.caller.id, sourceId}) {
        // Either account may have changed its link since the key was handed out, so both are
        // compared with the identity in the request.
        Require(store.social.LinkOf(id).identity.id == request.fbUserID.Str(), StatusCode::FB_SYNC_DENIED);
        store.social.MarkSynced(id);
    }
    CopyProgress(call, store.players.Get(sourceId));
    return FullSyncView(call);
}

wire::FacebookCredentialsList Friends(Call& call)
{
    Require(call.caller.socialActive, StatusCode::FACEBOOK_CREDENTIALS_NOT_SET);
    const Identity own = call.store.social.LinkOf(call.caller.id).identity;
    // The caller is ranked among their friends.
    std::vector<Friend> friends{{call.caller, own.name}};
    const std::vector<Identity> identities = OpenProvider(call)->FriendsOf(own);
    for (auto& [player, identityId] : call.store.social.FurthestLoggedInAccounts(identities)) {
        // Relies on the store to answer only with ids from `identities`, as the result of the
        // search is used at once.
        const auto identity = std::ranges::find(identities, identityId, &Identity::id);
        friends.push_back({std::move(player), identity->name});
    }
    std::ranges::sort(friends, {}, &Friend::RankKey);

    wire::FacebookCredentialsList list;
    for (const auto& [player, name] : friends) {
        list.profiles.push_back({.backendUser = UserView(call, player), .fbName = name});
        // Set after the row is added, so positions start at 1. Friends who tie still get different
        // ones.
        list.profiles.back().backendUser->position = static_cast<int>(list.profiles.size());
    }
    return list;
}

wire::StandInLoginResponse StandInLogin(Call& call, const wire::StandInLoginRequest& request)
{
    Require(call.config.standInIdentity, StatusCode::FACEBOOK_CREDENTIALS_NOT_SET);
    // Put on one line first, so that the checks see the name that is logged in.
    const std::string name = OnOneLine(request.name.Str());
    Require(!Backend::StringUtils::ValidateNickname(name) && !HasControlCharacters(name));

    const auto [identity, accessToken] = StandInProvider{call.store.social}.LogIn(name);
    return {.userID = identity.id,
            .accessToken = accessToken,
            .name = identity.name,
            .permissions = {NEEDED_PERMISSIONS.begin(), NEEDED_PERMISSIONS.end()}};
}

std::optional<std::string> ProfilePicture(Call& call)
{
    const auto player = call.store.players.FindByUserId(call.argument);
    // Checked before the provider is opened, so that an unknown player or one without a picture
    // gives an empty result and not an error.
    if (!player || !HasPicture(call, *player)) {
        return std::nullopt;
    }
    return OpenProvider(call)->PictureOf(call.store.social.LinkOf(player->id).identity);
}

} // namespace server
