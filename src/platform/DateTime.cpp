/*
 * Converts between a count of ticks and calendar fields, local or universal time, text and a
 * stored 64-bit form. The calendar work is left to std::chrono, by way of the whole days in the
 * ticks. `FromTicks` clamps its input, and sums and zone conversions pass through it, so their
 * results stay between year 1 and the end of 9999. Zone questions go to `RunningClock`, so a local
 * value depends on the zone in force when it is converted.
 */
#include "platform/DateTime.h"

#include "platform/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr int MONTHS_PER_YEAR = 12;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

// MAX_TICKS is below 2^62, so the ticks never reach these two bits. With neither bit set the kind
// is unspecified.
constexpr std::int64_t UTC_BIT = std::int64_t{1} << 62;
constexpr std::int64_t LOCAL_BIT = INT64_MIN;
constexpr std::int64_t TICKS_MASK = UTC_BIT - 1;

struct Field {
    std::string_view symbol;
    int (DateTime::*read)() const;
};

// `ToString` takes the first symbol that fits, so a longer symbol must stand before any that
// begins it. Case tells MM, the month, from mm, the minute.
constexpr std::array<Field, 7> FIELDS{{
    {"yyyy", &DateTime::Year},
    {"MM", &DateTime::Month},
    {"dd", &DateTime::Day},
    {"HH", &DateTime::Hour},
    {"mm", &DateTime::Minute},
    {"ss", &DateTime::Second},
    {"fff", &DateTime::Millisecond},
}};

// Chosen anew on each call, so dates work before a host exists and follow its clock once it does.
const Clock& RunningClock()
{
    static const SystemClock SYSTEM_CLOCK;
    if (HasHost()) {
        return *Current().clock;
    }
    return SYSTEM_CLOCK;
}

chrono::sys_days DayOf(std::int64_t ticks)
{
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

bool Within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind)
{
    // `DaysInMonth` throws for a bad year or month before the day is compared. Hour 24 and second
    // 60 are refused.
    if (!Within(day, 1, DaysInMonth(year, month)) || !Within(hour, 0, 23) || !Within(minute, 0, 59) ||
        !Within(second, 0, 59)) {
        throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const auto days = chrono::sys_days(chrono::year(year) / month / day) - FIRST_DAY;
    ticks = days.count() * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
            minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    return RunningClock().UtcNow();
}

DateTime DateTime::UnixEpoch()
{
    return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind)
{
    DateTime date;
    date.ticks = std::clamp<std::int64_t>(ticks, 0, MAX_TICKS);
    date.kind = kind;
    return date;
}

int DateTime::DaysInMonth(int year, int month)
{
    if (!Within(year, 1, LAST_YEAR) || !Within(month, 1, MONTHS_PER_YEAR)) {
        throw std::out_of_range(fmt::format("No such month: {}-{}", year, month));
    }
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::int64_t DateTime::ToBinary() const
{
    if (kind == DateTimeKind::Local) {
        // East of Greenwich the first hours of the year 1 are negative instants, which the mask wraps round.
        return ((ticks - RunningClock().UtcOffsetOfLocal(*this).Ticks()) & TICKS_MASK) | LOCAL_BIT;
    }
    return kind == DateTimeKind::Utc ? ticks | UTC_BIT : ticks;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t value)
{
    std::int64_t ticks = value & TICKS_MASK;
    DateTimeKind kind = (value & UTC_BIT) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    if ((value & LOCAL_BIT) != 0) {
        // Undoes the wrap of a negative instant. One hour before the year 1 is stored as 2^62 less
        // an hour, and subtracting 2^62 restores it. Real dates end far below this last day of the
        // mask, so none is mistaken for one.
        if (ticks > TICKS_MASK - TimeSpan::TICKS_PER_DAY) {
            ticks -= TICKS_MASK + 1;
        }
        ticks += RunningClock().UtcOffset(FromTicks(ticks, DateTimeKind::Utc)).Ticks();
        kind = DateTimeKind::Local;
    }
    // Only the upper end is refused; a result below 0 is clamped to the earliest date.
    return ticks <= MAX_TICKS ? std::optional(FromTicks(ticks, kind)) : std::nullopt;
}

int DateTime::Year() const
{
    return static_cast<int>(chrono::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).day()));
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const
{
    // Both number the days from Sunday as 0, so `Weekday` must keep its order.
    return static_cast<Weekday>(chrono::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const
{
    // Counts months from a year 0, in 64 bits so that no argument overflows. For 31 January 2024
    // plus 1 it is 24289, which divides into 2024 and remainder 1, February, where the day becomes
    // 29.
    const std::int64_t index = std::int64_t{Year()} * MONTHS_PER_YEAR + Month() - 1 + months;
    if (index < MONTHS_PER_YEAR || index / MONTHS_PER_YEAR > LAST_YEAR) {
        return FromTicks(months < 0 ? 0 : MAX_TICKS, kind);
    }
    const auto year = static_cast<int>(index / MONTHS_PER_YEAR);
    const auto month = static_cast<int>(index % MONTHS_PER_YEAR) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const
{
    // Clamped first so that the product fits an int; 9999 years already cross the whole range.
    return AddMonths(std::clamp(years, -LAST_YEAR, LAST_YEAR) * MONTHS_PER_YEAR);
}

DateTime DateTime::ToUniversalTime() const
{
    return kind == DateTimeKind::Utc
               ? *this
               : FromTicks(ticks - RunningClock().UtcOffsetOfLocal(*this).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    return FromTicks(ticks + RunningClock().UtcOffset(*this).Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty()) {
        const auto* field =
            std::ranges::find_if(FIELDS, [&](const Field& each) { return pattern.starts_with(each.symbol); });
        if (field == FIELDS.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // The symbol's length is the width, so 7 milliseconds become "007".
            text += fmt::format("{:0{}}", (this->*field->read)(), field->symbol.size());
            pattern.remove_prefix(field->symbol.size());
        }
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // Limiting the span first keeps the sum within 64 bits: twice MAX_TICKS is about 6.3e18, under
    // the limit of 9.2e18.
    return FromTicks(ticks + std::clamp(span.Ticks(), -MAX_TICKS, MAX_TICKS), kind);
}

} // namespace platform
