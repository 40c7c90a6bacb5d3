/*
 * Starts the push service on the first frame with two callbacks that write to the log, and passes
 * on the request for permission when other code asks for it.
 */
#include "online/push/OneSignalNotifications.h"

#include "core/util/Log.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "services/Providers.h"

namespace {

using services::PushPermission;

void OnNotificationReceived(const std::string& body, const std::string& displayType)
{
    Logs::Debug("Notification received: {} ({})", body, displayType);
}

void OnPermissionChanged(PushPermission from, PushPermission to)
{
    // Leaving Undetermined is the first decision, so it gets a line in words; later changes log
    // just the number.
    if (from == PushPermission::Undetermined) {
        Logs::Debug("The player has {} notifications", to == PushPermission::Authorized ? "authorised" : "denied");
    }
    Logs::Debug("Notification permission: {}", static_cast<int>(to));
}

} // namespace

void OneSignalNotifications::OnFirstFrame()
{
    services::Current().push->Start(platform::Current().settings.services.pushAppId,
                                    {OnNotificationReceived, OnPermissionChanged});
}

void OneSignalNotifications::RequestPermission()
{
    if (!PlayerData::Instance->OneSignalPermissionRequestDisplayed()) {
        // Set before the request, so a second call does not ask again, whatever the player
        // answers.
        PlayerData::Instance->SetOneSignalPermissionRequestDisplayed(true);
        services::Current().push->RequestPermission();
    }
}
