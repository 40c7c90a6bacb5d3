#pragma once

#include "server/Time.h"

namespace server {

/// Rounds of one length that start at even intervals, before `start` as well as after it.
struct Schedule {
    Time start;
    Duration every;
    Duration lasts;

    /// When the last round began; it may have ended since.
    Time LatestStart(Time now) const { return now - ((now - start) % every + every) % every; }
};

} // namespace server
