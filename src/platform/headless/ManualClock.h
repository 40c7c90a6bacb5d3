#pragma once

#include "platform/Clock.h"

#include <map>

namespace platform {

/// A clock that moves only when told to. It starts at noon on Wednesday 12 June 2024, in a zone equal to UTC.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return seconds; }
    DateTime UtcNow() const override { return now; }
    TimeSpan UtcOffset(DateTime utc) const override;

    /// Lets time pass: the running time and the date both move.
    void Advance(double elapsedSeconds);
    /// Set the date as a player would, leaving the running time alone.
    void SetUtcNow(DateTime utc);
    void SetLocalNow(DateTime local);

    /// Moves to a zone with one offset all year.
    void SetZone(TimeSpan offset);
    /// The zone has this offset from the given instant on, as when daylight saving starts or ends.
    void ChangeOffsetAt(DateTime utc, TimeSpan offset);

private:
    double seconds = 0;
    DateTime now{2024, 6, 12, 12, 0, 0, DateTimeKind::Utc};
    std::map<DateTime, TimeSpan> offsetsFrom{{DateTime(), TimeSpan()}};
};

} // namespace platform
