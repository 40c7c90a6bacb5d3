/*
 * A span is a single signed tick count, and all else is worked out from it on request. Clock
 * components come from integer division, totals from floating-point division, and sums and
 * comparisons work on the ticks directly.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    // Each unit is built from the one before it, so the order of these constants matters.
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not taken for ticks by accident.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    /// These round to the millisecond, and stop at the span between the first date and the last.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The components as a clock shows them, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    // Division and remainder both truncate toward zero, which gives every component the sign of
    // the whole: minus 90 minutes is -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

    // The totals express the whole span in one unit, with its fraction: 90 minutes is 1.5 total
    // hours, while Hours gives 1.
    constexpr double TotalDays() const { return In(TICKS_PER_DAY); }
    constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    constexpr double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    // Sums and differences are exact to the tick, without the rounding to milliseconds that the
    // From functions do.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr): clang-tidy 14 errs.

private:
    // Both sides are converted before dividing, as integer division would lose the fraction.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    std::int64_t ticks = 0;
};

} // namespace platform
