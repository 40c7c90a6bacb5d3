#pragma once

#include "platform/DateTime.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Typed keys of the preferences. Nothing is cached, and nothing reaches the disk until the preferences are saved.

namespace StoredValues {

int GetInt(std::string_view name, int fallback);
void SetInt(std::string_view name, int value);

} // namespace StoredValues

struct StoredKey {
    std::string_view name;

    bool Exists() const;
    void Delete() const;
};

/// The values that a count may take. Reads and writes both keep to it, so that a hand-edited or damaged save reads as
/// the nearest value that the game could have written.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();

    constexpr int Clamp(int value) const { return std::clamp(value, lowest, highest); }
};

/// An integer, an enumeration, or a flag that is true only for exactly 1.
template <class T>
struct NumberKey : StoredKey {
    constexpr explicit NumberKey(std::string_view name, T fallback = {}, Range range = {})
        : StoredKey{name}, fallback(fallback), range(range)
    {}

    T Get() const
    {
        const int stored = range.Clamp(StoredValues::GetInt(name, static_cast<int>(fallback)));
        if constexpr (std::is_same_v<T, bool>) {
            return stored == 1;
        } else {
            return static_cast<T>(stored);
        }
    }
    void Set(T value) const { StoredValues::SetInt(name, range.Clamp(static_cast<int>(value))); }
    /// Stores the value as it reads, if it is stored at all.
    void Normalize() const
    {
        if (Exists()) {
            Set(Get());
        }
    }

    T fallback;
    Range range;
};

using IntKey = NumberKey<int>;
using BoolKey = NumberKey<bool>;

struct StringKey : StoredKey {
    constexpr explicit StringKey(std::string_view name, std::string_view fallback = {})
        : StoredKey{name}, fallback(fallback)
    {}

    std::string Get() const;
    void Set(std::string_view value) const;

    std::string_view fallback;
};

/// A local date, kept as the decimal text of its binary form. Reads are empty when it is absent or unreadable.
struct DateKey : StoredKey {
    constexpr explicit DateKey(std::string_view name) : StoredKey{name} {}

    std::optional<platform::DateTime> Get() const;
    /// These two work in elapsed time, so that a change of the clocks neither lengthens nor shortens a wait.
    std::optional<platform::TimeSpan> TimeLeft() const;
    bool SetFromNow(platform::TimeSpan span) const;
    /// Both setters refuse a date at or beyond the ends of the calendar.
    bool Set(platform::DateTime date) const;
};

/// One-time flags whose keys are a prefix and a name.
struct FlagFamily {
    std::string_view prefix;

    std::string KeyOf(std::string_view member) const { return std::string(prefix).append(member); }
    bool IsSet(std::string_view member) const { return BoolKey(KeyOf(member)).Get(); }
    void Set(std::string_view member) const { BoolKey(KeyOf(member)).Set(true); }
};
