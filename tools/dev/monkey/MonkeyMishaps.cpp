/*
 * Strikes the game from outside its own input: bad networks, absences, crashes, disk faults, clock
 * changes and rivals at work. Suspend, Relaunch and Kill draw their length from AnyAbsence and add
 * it to timeAway, so that the total stays known. Restart either relaunches at once or only arms a
 * fault in crashes, to strike at a later file step while play goes on.
 */
#include "level/GameManager.h"
#include "monkey/Inspection.h"
#include "monkey/Monkey.h"

namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;

struct Forecast {
    const char* name;
    int weight;
    Weather weather;
    bool reachable = true;
};

// The weights add up to 17, so "fine" has 6 chances in 17. "dead" and "switched off" both lose
// everything, but only the latter also makes the device report that it is unreachable.
constexpr Forecast FORECASTS[] = {
    {"fine", 6, {}},
    {"slow", 3, {.longestDelay = 3}},
    {"crawling", 1, {.longestDelay = 10}},
    {"lossy", 2, {.longestDelay = 1, .losses = 0.2}},
    {"garbling", 3, {.garbling = 0.35}},
    {"dead", 1, {.losses = 1}},
    {"switched off", 1, {.losses = 1}, false},
};

} // namespace

double Monkey::AnyAbsence()
{
    // DAY stands twice to double its odds.
    return dice.AnyOf({0.0, 2.0, 20.0, 5 * MINUTE, 31 * MINUTE, 5 * HOUR, DAY, DAY, 3 * DAY, 15 * DAY});
}

void Monkey::ChangeWeather()
{
    const Forecast& forecast = dice.Weighted(FORECASTS, &Forecast::weight);
    Note(fmt::format("finds the network {}", forecast.name));
    network.weather = forecast.weather;
    game.Host().TestDevice().reachable = forecast.reachable;
}

void Monkey::Suspend()
{
    const double seconds = AnyAbsence();
    Note(fmt::format("is away for {} s", seconds));
    game.Send({.type = platform::EventType::Pause});
    // The clock must move between the two events, so that the game finds the time gone when it
    // resumes.
    game.Host().TestClock().Advance(seconds);
    timeAway += seconds;
    game.Send({.type = platform::EventType::Resume});
}

void Monkey::Restart()
{
    const int step = dice.Range(0, 40);
    switch (dice.Range(0, 4)) {
    case 0: Relaunch(false); break;
    case 1: Relaunch(true); break;
    case 2:
        Note(fmt::format("will lose power at file step {}", step));
        crashes.CrashAtStep(step);
        break;
    default: Note(fmt::format("will fill the disk at file step {}", step)); crashes.FailStep(step);
    }
}

void Monkey::Relaunch(bool kills)
{
    if (kills) {
        Note("kills the game");
        Kill();
        return;
    }
    const double seconds = AnyAbsence();
    Note(fmt::format("closes the game for {} s", seconds));
    // Gives the game notice before it is torn down; Kill sends no such event.
    game.Send({.type = platform::EventType::Quit});
    game.KillAndRestart(seconds);
    timeAway += seconds;
    game.Step();
}

/// Whatever the disk holds then is what the game comes back to.
void Monkey::Kill()
{
    const double seconds = AnyAbsence();
    Note(fmt::format("is off for {} s", seconds));
    // Crash comes before the restart and CheckStart after it, since the check concerns the game
    // that has just come up.
    crashes.Crash();
    game.KillAndRestart(seconds);
    crashes.CheckStart();
    timeAway += seconds;
    game.Step();
}

void Monkey::Reinstall()
{
    Note("wipes the save");
    // The flag and Forget must precede Relaunch, which restarts the game at once and, when it
    // kills, also runs CheckStart.
    reinstalls = true;
    crashes.Forget();
    Relaunch(dice.OneIn(2));
}

void Monkey::SetDate()
{
    // Unlike an absence, this may go backwards and is not added to timeAway: 13 hours with the
    // sign -1 are -46,800 s.
    const double seconds = dice.AnyOf({HOUR, 13 * HOUR, DAY, 40 * DAY, 4000 * DAY}) * (dice.OneIn(2) ? 1 : -1);
    const int zone = dice.Range(-12, 15);
    Note(fmt::format("moves the date by {} s, in zone {}", seconds, zone));
    platform::ManualClock& clock = game.Host().TestClock();
    clock.SetUtcNow(clock.UtcNow() + platform::TimeSpan::FromSeconds(seconds));
    clock.SetZone(platform::TimeSpan::FromHours(zone));
}

void Monkey::RestartServer()
{
    Note("sees the server restart");
    server.Stop();
    server.Start();
}

void Monkey::RunShortOfMoves()
{
    // Unless a board waits for a move, nothing happens, not even a note.
    if (Inspection::BoardTakesMove()) {
        Note("is down to one move");
        GameManager::Instance->SetAvailableMoves(1);
    }
}

void Monkey::StirNeighbours()
{
    Note("has busy neighbours");
    neighbours.Stir();
}

void Monkey::PlayElsewhere()
{
    Note("plays on another device");
    neighbours.PlayElsewhere();
}
