#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The frames of one scene, each timed from its update to the end of building its draw list.
struct FrameSample {
    std::string scene;
    std::vector<double> milliseconds;
    int mostDrawCalls = 0;

    double Percentile(double fraction) const;
};

// Each of these plays the real game headless, drawn off screen, in this process.

/// The menu at rest, against which the busy scenes are read.
FrameSample IdleMenu();
/// Two storms fired together on a full board.
FrameSample DoubleStorm();
/// From the last objective to the completed dialog: logo, fireworks and victory.
FrameSample WinPresentation();
/// Dragging a ranking of 100 rows up and down.
FrameSample ScrollRanking();

/// Heap allocations in one frame, the most of several, while the scene stands still. Empty when they cannot be
/// counted.
std::optional<std::uint64_t> MenuAllocations();
std::optional<std::uint64_t> RestingBoardAllocations();

struct LevelLoad {
    int level = 0;
    double milliseconds = 0;
};
/// The work of setting up a level, beyond what an ordinary frame costs, so without its scripted waits.
LevelLoad LoadLevel(int level);
/// The level with the most objects.
int HeaviestLevel();

struct Growth {
    double startMegabytes = 0;
    double endMegabytes = 0;
};
/// Resident memory after a few round trips between menu and level, and after that many more.
Growth RoundTrips(int count);

// These run in a fresh process each, started by the bench itself with the option --probe.

struct ProbeResult {
    /// From the start of the process to the end of its work, without tearing down.
    double seconds = 0;
    double peakMegabytes = 0;
};
enum class Probe { BareWindow, GameStart, GamePlay };
/// Starts this program again for the probe, and measures it.
ProbeResult RunProbe(Probe probe);
std::optional<Probe> ProbeNamed(std::string_view name);
/// What the started program does. It prints the seconds since `since`, a count of the steady clock.
void PlayProbe(Probe probe, std::int64_t since);
