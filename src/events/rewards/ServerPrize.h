#pragma once

#include "online/packets/PendingRewardType.h"

/// How a prize for a place in a competition is shown.
struct ServerPrize {
    /// A type that is no such prize is shown as the switches.
    static const ServerPrize& Of(Backend::PendingRewardType type);

    Backend::PendingRewardType type;
    const char* name;
    const char* picture;
    /// 0 for a user power.
    int coins;
};
