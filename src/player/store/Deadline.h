#pragma once

#include "online/packets/TimeData.h"
#include "player/store/StoredKey.h"

platform::TimeSpan ToTimeSpan(const Backend::DataStructures::TimeData& duration);

/// A stored date whose failures are logged. Its owner decides what to fall back on.
struct Deadline {
    const DateKey& key;
    /// What the log calls it, when reading and when writing.
    std::string_view getterName;
    std::string_view setterName;

    std::optional<platform::DateTime> Date() const;
    std::optional<platform::TimeSpan> TimeLeft() const;
    /// When the date is out of range, these two store the one that is `fallback` from now, and `Set` returns false.
    bool Set(platform::DateTime date, platform::TimeSpan fallback) const;
    void SetFromNow(platform::TimeSpan span, platform::TimeSpan fallback) const;
};
