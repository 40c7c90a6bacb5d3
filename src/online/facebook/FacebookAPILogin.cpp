/*
 * Runs the Facebook login as a chain of state events that this code both raises and answers. A
 * finished website login raises WEBSITE_SUCCESS, which starts `ServerLogin`; the server's answer
 * raises SERVER_SUCCESS, SYNC or LOGOUT, upon which `OnStateChanged` pays the gift, starts the
 * full sync or logs out. `Initialize` has to run before any of this, since it subscribes that
 * handler. `CacheCredentials` fills the credentials that the permission check and the server
 * request read.
 */
#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/MessageDialog.h"
#include "core/screen/TransformUtils.h"
#include "core/util/Log.h"
#include "engine/Engine.h"
#include "level/LevelManager.h"
#include "menu/MenuManager.h"
#include "online/backend/Transport.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "services/Providers.h"
#include "social/facebook/FacebookConnectingDialog.h"

namespace Backend::FacebookAPI {

namespace {

using Response = DataStructures::FacebookCredentialsResponse;

constexpr const char* PUBLIC_PROFILE = "public_profile";
constexpr const char* USER_FRIENDS = "user_friends";
constexpr const char* LOGIN_ERROR_MSG = "We couldn't log you into Facebook.\n\nPlease try again in a moment.";

// True from the server login request until one of its two callbacks. The website step before it is
// not covered.
PerRun<bool> loginInProgress;
PerRun<services::SocialToken> cachedCredentials;

services::SocialNetwork& Network()
{
    return *services::Current().social;
}

const std::string& SupportEmail()
{
    return platform::Current().settings.links.supportEmail;
}

std::string SyncErrorMessage()
{
    return "We couldn't sync your devices.\n\nPlease logout from Facebook on all devices and try again.\n\n"
           "If you have more problems, contact us at " +
           SupportEmail();
}

// A failed login or sync is announced as a logout too: `OnStateChanged` logs out first and then
// shows the message.
void RaiseLogout(const std::string& message)
{
    OnFacebookLoginStateChanged.Raise(FacebookLoginState::LOGOUT, nullptr, message);
}

// When the network's token or user id is missing, this returns false and the credentials cached
// earlier stay as they were.
bool CacheCredentials()
{
    const auto current = Network().CurrentToken();
    if (!current || current->token.empty() || current->userId.empty()) {
        return false;
    }
    cachedCredentials = *current;
    return true;
}

bool HasPermission(std::string_view permission)
{
    return std::ranges::count(cachedCredentials->permissions, permission) > 0;
}

DataStructures::FacebookCredentials BuildCredentials()
{
    return {.fbUserID = cachedCredentials->userId,
            .fbAccessToken = cachedCredentials->token,
            .permissions = cachedCredentials->permissions,
            .clientLevel = LevelManager::GetCurrentLevelNumber(),
            .isInHeavenTrial = PlayerData::Instance->IsInHeavenTrial(),
            .heavenTrialStageNumber = PlayerData::Instance->HeavenTrialStageNumber()};
}

void ServerLogout()
{
    API::Post(ServerInfo::API_FB_LOGOUT, {}, [](const DataStructures::DataPacket& reply) {
        Logs::Debug("Server logout: {}", reply.statusCode.value_or(StatusCode::INVALID_DATA).displayName);
    });
}

// Raises no event itself: it runs in answer to LOGOUT, and raising that here would recurse without
// end. When `ServerLogin` calls it directly, subscribers therefore hear nothing and no message
// appears.
void Logout()
{
    if (Network().IsInitialized()) {
        Network().LogOut();
    }
    ServerLogout();
}

// Reached both when the SDK is ready and when the backend has logged in. Whichever comes second
// finds the two conditions met, the SDK's here and the connection's in `ServerLogin`.
void OnSDKInitialized()
{
    if (IsLoggedIn()) {
        ServerLogin();
    }
}

void FBInitCallback()
{
    if (!Network().IsInitialized()) {
        Logs::Debug("Failed to Initialize the Facebook SDK");
        return;
    }
    Network().ActivateApp();
    OnSDKInitialized();
}

void OnFacebookWebsiteLogin()
{
    if (!IsLoggedIn()) {
        RaiseLogout("User cancelled login. Please log-in again.");
        return;
    }
    ApplicationManager::LogFacebookLogin();
    // Has to come before the permission checks, which read the cache that this fills.
    if (!CacheCredentials()) {
        RaiseLogout("We couldn't retrieve your Facebook information. Please contact us at\n\n" + SupportEmail());
    } else if (!HasPermission(PUBLIC_PROFILE) || !HasPermission(USER_FRIENDS)) {
        RaiseLogout("We need 2 Facebook Permissions:\n\nPUBLIC_PROFILE and USER_FRIENDS\n\nto connect with your "
                    "account. Please login again and grant the required permissions.");
    } else {
        OnFacebookLoginStateChanged.Raise(FacebookLoginState::WEBSITE_SUCCESS, nullptr, "");
    }
}

void OnServerLoginFailed(StatusCode)
{
    loginInProgress = false;
    RaiseLogout(LOGIN_ERROR_MSG);
}

void OnServerLogin(const Response& response)
{
    // Cleared before the event is raised, or a handler that calls `ServerLogin` would be turned
    // away.
    loginInProgress = false;
    if (response.Succeeded()) {
        // The response lives in `DeliverTo` only until the callbacks return, so a handler must
        // copy what it wants to keep.
        OnFacebookLoginStateChanged.Raise(FacebookLoginState::SERVER_SUCCESS, &response, "");
    } else if (response.statusCode == StatusCode::FB_SYNC_AVAILABLE ||
               response.statusCode == StatusCode::FB_SYNC_DENIED) {
        // A denied sync takes this way too; `OnFbSyncResponseReceived` tells the two apart and
        // ends the denied one as a failed sync.
        OnFacebookLoginStateChanged.Raise(FacebookLoginState::SYNC, &response, "");
    } else {
        RaiseLogout(LOGIN_ERROR_MSG);
    }
}

void OnFbSyncResponseReceived(const Response& response)
{
    auto* connecting = DialogManager::Instance->Find<FacebookConnectingDialog>();
    if (connecting && connecting->IsActive()) {
        connecting->Hide();
    }
    // Prefers the network's present token and falls back on the cached one if the network has none
    // by now.
    const std::string userID = Network().CurrentToken().value_or(*cachedCredentials).userId;
    if (response.statusCode != StatusCode::FB_SYNC_AVAILABLE || userID.empty()) {
        OnSyncFailed();
        return;
    }
    // `true` selects the Facebook endpoint, whose reply needs no backend token.
    API::Sync({.syncUUID = response.syncUUID, .fbUserID = userID}, true);
}

void ShowError(const std::string& message)
{
    // The sync failure is recognised by its text, so this holds only while its senders use
    // `SyncErrorMessage` unchanged. In a level it becomes a short text instead of a dialog; other
    // messages open the dialog in any scene.
    if (ApplicationManager::IsGameScene() && message == SyncErrorMessage()) {
        ApplicationManager::AnimateTxt("Facebook Sync failed. Please logout your other devices and try again.");
    } else if (!message.empty()) {
        DialogManager::Show<MessageDialog>("Facebook Error", message);
    }
}

/// Only the menu can pay it. Every menu set-up logs in again, so a login during a level is paid afterwards.
void PayGiftOnce()
{
    if (!FBCoinsClaimed() && ApplicationManager::IsMenuScene()) {
        // Marked before the coins are added, so that a login repeated meanwhile finds the gift
        // claimed.
        SetFBCoinsClaimed(true);
        MenuManager::Instance->AddFacebook300Coins();
    }
}

void OnStateChanged(FacebookLoginState state, const Response* response, const std::string& message)
{
    switch (state) {
    case FacebookLoginState::LOGOUT:
        Logout();
        ShowError(message);
        break;
    case FacebookLoginState::WEBSITE_SUCCESS: ServerLogin(); break;
    case FacebookLoginState::SERVER_SUCCESS: PayGiftOnce(); break;
    // SYNC must be raised with a response, because the pointer is dereferenced unchecked. The
    // other states ignore it.
    case FacebookLoginState::SYNC: OnFbSyncResponseReceived(*response); break;
    }
}

} // namespace

void Initialize()
{
    OnFacebookLoginStateChanged.Subscribe(Engine::Lifetime(), OnStateChanged);
    API::OnBackendLogin.Subscribe(Engine::Lifetime(), [] { OnSDKInitialized(); });
}

void InitializeSDK()
{
    // On a return to the app the SDK is usually ready already; running the callback directly then
    // repeats the activation and the server login.
    if (Network().IsInitialized()) {
        FBInitCallback();
    } else {
        Network().Initialize(FBInitCallback);
    }
}

void OnApplicationCameBack(bool paused)
{
    if (!paused) {
        InitializeSDK();
    }
}

bool IsLoggedIn()
{
    // Tests the SDK first, so the token is not asked for before initialization. This tells only of
    // the network's login, not of the server's.
    return Network().IsInitialized() && Network().CurrentToken();
}

void LoginWithWebsiteDialog()
{
    const Vec2 toast = TransformUtils::PercentToXY(50, 40);
    if (!ApplicationManager::HasInternetConnection()) {
        ApplicationManager::AnimateTxt("No internet connection. Please connect and try again.", toast);
    } else if (loginInProgress) {
        ApplicationManager::AnimateTxt("Login in progress... Please wait", toast);
    } else {
        DialogManager::Show<FacebookConnectingDialog>();
    }
}

void LoginToFacebookWebsite()
{
    // The email permission is requested but not required: `OnFacebookWebsiteLogin` insists on the
    // other two only.
    Network().LogIn({PUBLIC_PROFILE, USER_FRIENDS, "email"}, OnFacebookWebsiteLogin);
}

void ServerLogin()
{
    if (!API::HasInternetConnectionAndServerOnline()) {
        return;
    }
    // Refreshes the cache even when a login is already out, in which case the call sends nothing
    // more. Credentials that cannot be used end in a logout.
    if (!CacheCredentials()) {
        Logout();
    } else if (!std::exchange(*loginInProgress, true)) {
        API::Post(ServerInfo::API_FB_LOGIN, BuildCredentials(), OnServerLogin, OnServerLoginFailed);
    }
}

void LogoutClicked()
{
    // With an empty message `ShowError` stays silent, as the player asked for this logout.
    RaiseLogout("");
}

void OnSyncFailed()
{
    // Leads to a full logout, from the network and the server, and not just to a message.
    RaiseLogout(SyncErrorMessage());
}

bool FBCoinsClaimed()
{
    return PlayerKeys::FB_COINS_CLAIMED_KEY.Get();
}

void SetFBCoinsClaimed(bool claimed)
{
    PlayerKeys::FB_COINS_CLAIMED_KEY.Set(claimed);
}

} // namespace Backend::FacebookAPI
