/*
 * Passes the player's invites, shares and app events to the social network service, and requests
 * the friends list from the backend. Invites and shares report back through a callback, which logs
 * the result and tracks an analytics event. The app events go through one helper, while a purchase
 * calls the service directly because it carries extra parameters.
 */
#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "level/LevelManager.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/analytics/MorvexTenjin.h"
#include "online/backend/Transport.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "services/Providers.h"

namespace Backend::FacebookAPI {

namespace {

void LogAppEvent(const std::string& name, std::optional<float> valueToSum = {})
{
    services::SocialNetwork& network = *services::Current().social;
    // An event raised before the network is initialized is dropped, not queued for later.
    if (network.IsInitialized()) {
        MorvexFirebase::Guard([&] { network.LogAppEvent(name, valueToSum); });
    }
}

} // namespace

void GetFriends(API::Completion<DataStructures::FacebookCredentialsList> onComplete, API::ErrorCallback onError)
{
    API::Get(ServerInfo::API_FB_FRIENDS, std::move(onComplete), std::move(onError));
}

void InviteFriends()
{
    const std::string message =
        fmt::format("I'm at level {} in Tumblix Crush! Can you beat it?", LevelManager::GetCurrentLevelNumber());
    services::Current().social->AppRequest(message, [](const services::SocialResult& result) {
        Logs::Debug("### FB Invite result: {}{}", result.id, result.error);
        // Tracked without looking at the result, so the event counts answers to the request,
        // whatever they say.
        MorvexTenjin::TrackEvent("fb_invite");
    });
    // Outside the callback, so this does not depend on how the invite ends.
    ApplicationManager::LogFacebookInvite();
}

void Share()
{
    const std::string& website = platform::Current().settings.links.website;
    services::Current().social->ShareLink(website, "Tumblix Crush", "Tumblix Crush",
                                          [](const services::SocialResult& result) {
                                              Logs::Debug("Share result: {} Error: {}", result.id, result.error);
                                              MorvexTenjin::TrackEvent("fb_share");
                                          });
}

void LogAppLaunched()
{
    LogAppEvent("fb_mobile_activate_app");
}

void LogLevelUnlocked()
{
    LogAppEvent("fb_mobile_level_achieved", 1);
}

void LogCompletedTutorial()
{
    LogAppEvent("fb_mobile_tutorial_completion");
}

void LogPurchase(float amount, const std::string& currency)
{
    // The package id travels with the purchase; the helper above takes no more than a name and a
    // value.
    const services::Parameters parameters{{"packagename", platform::Current().settings.services.packageId}};
    MorvexFirebase::Guard([&] { services::Current().social->LogPurchase(amount, currency, parameters); });
}

} // namespace Backend::FacebookAPI
