#pragma once

#include "engine/Core.h"

/// Starts the remote notification service. What arrives is only logged.
class OneSignalNotifications : public Component {
public:
    /// Asks the player to allow notifications, once per install.
    static void RequestPermission();

private:
    void OnFirstFrame() override;
};
