#pragma once

#include "engine/base/Event.h"
#include "engine/base/PerRun.h"
#include "platform/TimeSpan.h"

#include <string>

/// A span that loses a second on each tick, with the text that shows it and the event that announces that text.
struct Countdown {
    static constexpr const char* FINISHED_TEXT = "Finished";

    PerRun<std::string>& text;
    Event<>& onTextChanged;
    bool armed = false;
    platform::TimeSpan left = platform::TimeSpan::FromHours(10);

    bool IsAtZero() const { return left.Ticks() <= 0; }
    void LoseSecond() { left -= platform::TimeSpan(platform::TimeSpan::TICKS_PER_SECOND); }
    /// Disarms it and says so in its text, without an event.
    void Finish();

    /// These never show less than zero, and their hours include whole days.
    std::string HoursMinutesSeconds() const;
    std::string HoursMinutes() const;
    std::string MinutesSeconds() const;
};
