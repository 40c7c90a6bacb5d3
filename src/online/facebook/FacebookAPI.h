#pragma once

#include "engine/draw/Sprite.h"
#include "online/backend/API.h"

namespace Backend {
enum class FacebookLoginState { LOGOUT, WEBSITE_SUCCESS, SERVER_SUCCESS, SYNC };
}

/// Ties the social network's login to the backend, and holds its pictures, invites, shares and app events.
namespace Backend::FacebookAPI {

/// The server login's response or null, and a message for the player or an empty one.
inline Event<FacebookLoginState, const DataStructures::FacebookCredentialsResponse*, const std::string&>
    OnFacebookLoginStateChanged;

// Login

void Initialize();
void InitializeSDK();
void OnApplicationCameBack(bool paused);
bool IsLoggedIn();
/// The action of every log-in button. It opens the connecting dialog, which calls `LoginToFacebookWebsite`.
void LoginWithWebsiteDialog();
void LoginToFacebookWebsite();
/// Tells the backend who is logged in. While offline it does nothing, and the next connection makes up for it.
void ServerLogin();
void LogoutClicked();
void OnSyncFailed();
/// Whether the gift for the first login has been paid.
bool FBCoinsClaimed();
void SetFBCoinsClaimed(bool claimed);

// Friends

void GetFriends(API::Completion<DataStructures::FacebookCredentialsList> onComplete, API::ErrorCallback onError = {});
void InviteFriends();
void Share();

// Profile pictures, by backend user id

/// A cached picture arrives at once. While one is being fetched, further calls for it get no callback at all.
void GetProfilePicture(const std::string& userID, std::function<void(Sprite)> onSuccess,
                       std::function<void(const std::string& error)> onError = {});
bool IsProfilePictureCached(const std::string& userID);
bool IsLocalPlayerPictureCached();
/// No picture when there is none.
Sprite GetProfilePictureCached(const std::string& userID);
/// The first picture of a user stays.
void CacheProfilePicture(const std::string& userID, Sprite sprite);
/// Empties the picture cache but for this user, whose id may be in any case.
void ForgetProfilePicturesExcept(const std::string& userID);

// App events

void LogAppLaunched();
void LogLevelUnlocked();
void LogCompletedTutorial();
void LogPurchase(float amount, const std::string& currency);

} // namespace Backend::FacebookAPI
