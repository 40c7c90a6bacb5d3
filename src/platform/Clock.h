#pragma once

#include "platform/DateTime.h"

namespace platform {

/// The running time, the date and the zone.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. Setting the date does not move it.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at an instant, daylight saving included.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// The same at a local reading. A repeated hour counts as its second pass, and a skipped one as not yet skipped.
    TimeSpan UtcOffsetOfLocal(DateTime local) const;
};

/// The computer's own clock and zone.
class SystemClock final : public Clock {
public:
    SystemClock();

    double Seconds() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;

private:
    double start;
};

} // namespace platform
