#include "player/store/StoredKey.h"

#include "platform/Host.h"
#include "platform/ParseNumber.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

/// In a date's binary form, this marks the ticks as the UTC instant of a local time.
constexpr std::int64_t LOCAL_KIND = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TICKS_MASK = (std::int64_t{1} << 62) - 1;

platform::Preferences& Store()
{
    return *platform::Current().preferences;
}

std::optional<std::int64_t> ReadBinary(std::string_view name)
{
    return platform::ParseNumber<std::int64_t>(Store().GetString(name));
}

/// Date arithmetic stops at the ends of the calendar, so a date there is a sum that did not fit.
bool IsInRange(DateTime date)
{
    return date > DateTime::MinValue().AddDays(1) && date < DateTime::MaxValue().AddDays(-1);
}

} // namespace

int StoredValues::GetInt(std::string_view name, int fallback)
{
    return Store().GetInt(name, fallback);
}

void StoredValues::SetInt(std::string_view name, int value)
{
    Store().SetInt(name, value);
}

bool StoredKey::Exists() const
{
    return Store().HasKey(name);
}

void StoredKey::Delete() const
{
    Store().DeleteKey(name);
}

std::string StringKey::Get() const
{
    return Store().GetString(name, fallback);
}

void StringKey::Set(std::string_view value) const
{
    Store().SetString(name, value);
}

std::optional<DateTime> DateKey::Get() const
{
    const auto binary = ReadBinary(name);
    const auto date = binary ? DateTime::FromBinary(*binary) : std::nullopt;
    return date && IsInRange(*date) ? date : std::nullopt;
}

std::optional<TimeSpan> DateKey::TimeLeft() const
{
    const auto date = Get();
    if (!date) {
        return std::nullopt;
    }
    if (date->Kind() == platform::DateTimeKind::Unspecified) {
        return *date - DateTime::Now();
    }
    // Straight from the stored instant, since a local reading is ambiguous in the hour that repeats.
    return DateTime::FromTicks(*ReadBinary(name) & TICKS_MASK) - DateTime::UtcNow();
}

bool DateKey::SetFromNow(TimeSpan span) const
{
    const DateTime instant = DateTime::UtcNow() + span;
    if (!IsInRange(instant)) {
        return false;
    }
    Store().SetString(name, std::to_string(instant.Ticks() | LOCAL_KIND));
    return true;
}

bool DateKey::Set(DateTime date) const
{
    if (!IsInRange(date)) {
        return false;
    }
    const DateTime local = date.Kind() == platform::DateTimeKind::Utc
                               ? date.ToLocalTime()
                               : DateTime::FromTicks(date.Ticks(), platform::DateTimeKind::Local);
    Store().SetString(name, std::to_string(local.ToBinary()));
    return true;
}
