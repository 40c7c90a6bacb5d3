/*
 * Plays scripted scenes in a headless game and measures processor time, draw calls, heap
 * allocations or resident memory. Each scenario builds its own Game, which must exist before the
 * global instances are used, and brings it to the wanted state. Drawn scenes then warm up, so that
 * first-time loading stays out of the samples. The frame scenes go through TimeFrame, which adds
 * one time per frame to a FrameSample, and Percentile later reduces these to one figure.
 */
#include "bench/Allocations.h"
#include "bench/Bench.h"
#include "board/GameBoard.h"
#include "core/app/ApplicationManager.h"
#include "engine/scene/Camera.h"
#include "level/GameManager.h"
#include "level/data/LevelImporter.h"
#include "level/objectives/ObjectiveManager.h"
#include "online/packets/Limits.h"
#include "support/CannedBackend.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using platform::EventType;

constexpr int WARM_UP_FRAMES = 30;
constexpr int REST_FRAMES = 60;
constexpr int STORM_FRAMES = 300;
// In game seconds, counted as frames times Driver::FRAME, not in real time. It bounds the wait in
// LoadLevel too.
constexpr double LONGEST_WIN = 90;
constexpr int RANKING_ROWS = 100;
constexpr int SCROLL_STROKES = 12;
constexpr int FRAMES_PER_STROKE = 20;
/// Deep enough that the two storms meet the chapters' usual obstacles and every power is open.
constexpr int STORM_LEVEL = 60;

/// The processor time of this thread alone, so neither the graphics driver's threads, nor waits for them, nor other
/// programs on a busy machine count.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

GameOptions Drawn()
{
    return {.draws = true};
}

Save Player(int level)
{
    return Save().AtLevel(level).WithTutorialsSeen().WithInfiniteLives(100'000);
}

/// Keeps to the frame rate, as the game does. A graphics driver that draws on threads of its own would otherwise fall
/// behind, pile up frames and compete for the processor with what is being timed.
void WaitForTheNextFrame()
{
    static Clock::time_point next;
    const Clock::time_point now = Clock::now();
    // After a 10 ms frame it sleeps for the remaining 6.7 ms. After a 40 ms frame the schedule
    // restarts from now, so lost time is not made up by a burst of frames. The first call finds
    // `next` at the clock's epoch and does not wait either.
    next = std::max(next + std::chrono::microseconds(16'667), now);
    std::this_thread::sleep_until(next);
}

/// Times the frame's update and draw list, then hands the list to the driver, which is not timed.
void TimeFrame(Game& game, FrameSample& sample)
{
    const double start = ThreadMilliseconds();
    game.Step();
    game.GetEngine().PrepareDraw();
    sample.milliseconds.push_back(ThreadMilliseconds() - start);
    game.GetEngine().PresentDraw();
    sample.mostDrawCalls = std::max(sample.mostDrawCalls, game.GetEngine().LastDrawCalls());
    WaitForTheNextFrame();
}

/// Plays and draws, so that every texture of the scene is loaded before it is timed.
void WarmUp(Game& game)
{
    // Goes through the same path as the timed frames, pacing included, but its times are thrown
    // away.
    FrameSample ignored;
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        TimeFrame(game, ignored);
    }
}

void Push(Game& game, EventType type, Vec2 world)
{
    // The test window takes pixels, while the scenes think in world positions.
    const Vec2 pixels = Camera::WorldToScreen(world);
    game.Host().TestWindow().Push({.type = type, .x = pixels.x, .y = pixels.y});
}

// Gives the worst frame, not an average: 59 frames without an allocation and one with three give
// 3. The counter belongs to the whole process, so what other threads allocate between the two
// readings counts too.
std::optional<std::uint64_t> MostAllocationsInAFrame(Game& game)
{
    WarmUp(game);
    std::uint64_t most = 0;
    for (int i = 0; i < REST_FRAMES; ++i) {
        const auto before = AllocationCount();
        game.Step();
        game.GetEngine().PrepareDraw();
        const auto after = AllocationCount();
        if (!before || !after) {
            return std::nullopt;
        }
        most = std::max(most, *after - *before);
        // Presented after the second reading, so the driver's allocations in this call are not
        // counted.
        game.GetEngine().PresentDraw();
        WaitForTheNextFrame();
    }
    return most;
}

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // What is resident now, unlike the peak that the probes report, so it can also fall
        // between two readings.
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        }
    }
    return 0;
}

// Plays one move and draws in both scenes, so a trip covers loading, play and drawing. It ends in
// the menu with its dialogs dismissed, from where the next trip can start.
void RoundTrip(Game& game)
{
    ApplicationManager::Instance->StartGameScene();
    game.UntilGameScene();
    game.UntilPlayable();
    game.MakeMove();
    game.Advance(1);
    game.GetEngine().Draw();
    ApplicationManager::Instance->StartMenuScene();
    game.UntilMenu();
    game.DismissDialogs();
    game.GetEngine().Draw();
    // The test host keeps every request for tests to read: that record is the harness's memory, not the game's.
    game.Host().TestHttp().ForgetRequests();
}

} // namespace

// Picks the nearest sample without interpolating; `fraction` must lie between 0 and 1. For 301
// samples 0.99 gives index 297, so three slower frames are passed over. For 60 it gives 58.41,
// rounded to 58, the second slowest.
double FrameSample::Percentile(double fraction) const
{
    // Without samples, `size() - 1` would wrap round to a huge index.
    if (milliseconds.empty()) {
        return 0;
    }
    // Sorts a copy, so the sample keeps its frames in the order they were played.
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    const auto index = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

FrameSample IdleMenu()
{
    Game game(Player(STORM_LEVEL), Drawn());
    WarmUp(game);
    FrameSample sample{.scene = "idle menu"};
    for (int i = 0; i < REST_FRAMES; ++i) {
        TimeFrame(game, sample);
    }
    return sample;
}

FrameSample DoubleStorm()
{
    Game game(Player(STORM_LEVEL), Drawn());
    // Nine equal rows, of which the middle one then gets two special cells side by side.
    Drawing rows(9, "*********");
    rows[4] = "***RB****";
    game.DraftLevel(rows, {.colors = "bgrpy"});
    game.StartLevel();
    WarmUp(game);
    // Looks the tile up by what it holds, so the press does not depend on where the drafted row
    // ends up in the world.
    const auto storms = std::ranges::find_if(GameBoard::Instance->PlayableTiles(),
                                             [](const BoardTile* tile) { return BoardTile::HoldsCombo(*tile); });
    if (storms == GameBoard::Instance->PlayableTiles().end()) {
        throw std::runtime_error("The storms' board holds no storm");
    }
    FrameSample sample{.scene = "double storm"};
    // Press and release on one tile with a frame between them make a tap. Both frames are timed,
    // so the sample has 1 + 300 entries.
    Push(game, EventType::PointerDown, (*storms)->position);
    TimeFrame(game, sample);
    Push(game, EventType::PointerUp, (*storms)->position);
    for (int i = 0; i < STORM_FRAMES; ++i) {
        TimeFrame(game, sample);
    }
    return sample;
}

FrameSample WinPresentation()
{
    Game game(Player(STORM_LEVEL), Drawn());
    game.StartLevel();
    WarmUp(game);
    // The objectives are collected before the first timed frame, so the call itself is not in the
    // sample.
    game.CollectObjectives();
    FrameSample sample{.scene = "win"};
    while (!game.CanTap("LevelCompletedDialog/Continue")) {
        // The number of samples doubles as the clock. A win that gets stuck ends in an error
        // rather than an endless loop.
        if (static_cast<double>(sample.milliseconds.size()) * Driver::FRAME > LONGEST_WIN) {
            throw std::runtime_error("The win never reached its completed dialog");
        }
        TimeFrame(game, sample);
    }
    return sample;
}

FrameSample ScrollRanking()
{
    Game game(Player(STORM_LEVEL), Drawn());
    CannedBackend backend(game);
    std::vector<Backend::DataStructures::Team> teams;
    teams.reserve(RANKING_ROWS);
    for (int i = 0; i < RANKING_ROWS; ++i) {
        // Scores fall by 700 a row, from 90,000 to 20,700, in step with positions 1 to 100. The
        // member counts run from 50 down to 1 twice.
        teams.push_back({.teamID = std::to_string(i),
                         .teamName = fmt::format("Team number {}", i + 1),
                         .memberCount = 50 - i % 50,
                         .iconID = i % 100,
                         .score = 90'000 - 700 * i,
                         .position = i + 1,
                         .requiredLevel = 1});
    }
    // In place before the game connects, so that the list is there whenever it is first asked for.
    backend.Answer(Backend::ServerInfo::API_TEAMS_TOP_100, {.teams = teams});
    backend.Connect();
    game.DismissDialogs();
    game.Tap("RankingsTab");
    game.Advance(1.2);
    game.Tap("RankingsPage/Teams");
    game.Advance(1.5);
    WarmUp(game);

    const Rect screen = Camera::WorldRect();
    // Both points lie on the screen's diagonal, well away from its edges. Even strokes go from low
    // to high and odd ones back, so the list moves to and fro instead of resting at one end.
    const Vec2 low = Lerp(screen.min, screen.max, 0.3f);
    const Vec2 high = Lerp(screen.min, screen.max, 0.7f);
    FrameSample sample{.scene = "ranking"};
    for (int stroke = 0; stroke < SCROLL_STROKES; ++stroke) {
        const Vec2 from = stroke % 2 == 0 ? low : high;
        const Vec2 to = stroke % 2 == 0 ? high : low;
        Push(game, EventType::PointerDown, from);
        TimeFrame(game, sample);
        // Starts at 1 because the press was already at `from`; step 5 of 20 is a quarter of the
        // way, and step 20 lands exactly on `to`.
        for (int i = 1; i <= FRAMES_PER_STROKE; ++i) {
            Push(game, EventType::PointerMove, Lerp(from, to, static_cast<float>(i) / FRAMES_PER_STROKE));
            TimeFrame(game, sample);
        }
        Push(game, EventType::PointerUp, to);
        // The frames after the release are timed too, so any movement that outlasts the finger
        // counts. A stroke adds 1 + 20 + 20 frames, and twelve strokes 492.
        for (int i = 0; i < FRAMES_PER_STROKE; ++i) {
            TimeFrame(game, sample);
        }
    }
    return sample;
}

std::optional<std::uint64_t> MenuAllocations()
{
    Game game(Player(STORM_LEVEL), Drawn());
    return MostAllocationsInAFrame(game);
}

std::optional<std::uint64_t> RestingBoardAllocations()
{
    Game game(Player(STORM_LEVEL), Drawn());
    game.StartLevel();
    // Lets the level's opening play out first, since the count is meant for a board at rest.
    game.Advance(5);
    return MostAllocationsInAFrame(game);
}

int HeaviestLevel()
{
    const Game game(Player(1));
    int heaviest = 1;
    std::size_t most = 0;
    for (int level = 1; level <= Backend::Limits::LAST_LEVEL; ++level) {
        // Only a greater count replaces the level found so far, so the lowest one wins a tie.
        if (const std::size_t objects = LevelImporter::LoadLevelData(level).objects.size(); objects > most) {
            most = objects;
            heaviest = level;
        }
    }
    return heaviest;
}

// Only steps the game and never draws, so the time is that of the update alone. The work may be
// spread over several frames, which is why each frame is timed until the level accepts moves.
LevelLoad LoadLevel(int level)
{
    Game game(Player(level));
    ApplicationManager::Instance->StartGameScene();
    std::vector<double> frames;
    // The order matters: the manager is asked only once the game scene and its board exist.
    while (!ApplicationManager::IsGameScene() || !GameBoard::Instance || !GameManager::Instance->AcceptsMoves()) {
        const double start = ThreadMilliseconds();
        game.Step();
        frames.push_back(ThreadMilliseconds() - start);
        if (static_cast<double>(frames.size()) * Driver::FRAME > LONGEST_WIN) {
            throw std::runtime_error(fmt::format("Level {} never became playable", level));
        }
    }
    // An ordinary frame of the transition: what remains above it is the set-up.
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    // The median stands for a frame that only waits, which holds while such frames are the
    // majority. Times of 1, 1, 1, 1, 6 and 21 ms give a median of 1 and a set-up of 5 + 20 = 25
    // ms.
    const double ordinary = sorted[sorted.size() / 2];
    double work = 0;
    for (const double frame : frames) {
        // Frames faster than the median count as 0, so they cannot cancel out real work.
        work += std::max(frame - ordinary, 0.0);
    }
    return {.level = level, .milliseconds = work};
}

Growth RoundTrips(int count)
{
    constexpr int WARM_UP_TRIPS = 10;
    Game game(Player(STORM_LEVEL), Drawn());
    // The first trips fill caches that stay filled. Measured from the start, that one-time cost
    // would look like growth.
    for (int i = 0; i < WARM_UP_TRIPS; ++i) {
        RoundTrip(game);
    }
    Growth growth{.startMegabytes = ResidentMegabytes()};
    // The same game makes every trip, so the result is the total growth: 200 trips that each keep
    // 0.01 MB show up as 2 MB.
    for (int i = 0; i < count; ++i) {
        RoundTrip(game);
    }
    growth.endMegabytes = ResidentMegabytes();
    return growth;
}
