#pragma once

#include <cstdint>

/// The frame clock, in seconds.
class Time {
public:
    /// The length of this frame, capped so that a stall is not played as one great step.
    static float Delta() { return static_cast<float>(delta); }
    static double PreciseDelta() { return delta; }
    /// The sum of all frame times of this run.
    static double Now() { return now; }
    /// Like `Now`, but uncapped: it keeps pace with the wall clock except while the game is paused.
    static double Uncapped() { return uncapped; }
    static std::int64_t Frame() { return frame; }

private:
    friend class Engine;
    static inline double delta = 0;
    static inline double now = 0;
    static inline double uncapped = 0;
    static inline std::int64_t frame = 0;
};
