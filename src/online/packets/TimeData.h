/*
 * Carries a duration as three separate numbers that are neither range-checked nor normalised.
 */
#pragma once

#include <string>

namespace Backend::DataStructures {

/// A duration. The hours may exceed a day.
struct TimeData {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    std::string ToString() const
    {
        // The parts are not padded: 1 hour, 2 minutes and 3 seconds give "TimeData: 1:2:3".
        return "TimeData: " + std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
    }

    // Compares part by part, so 60 minutes do not equal 1 hour.
    bool operator==(const TimeData&) const = default;

    static void Fields(auto& self, auto& field)
    {
        field("hours", self.hours);
        field("minutes", self.minutes);
        field("seconds", self.seconds);
    }
};

} // namespace Backend::DataStructures
