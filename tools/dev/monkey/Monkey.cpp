/*
 * Plays one seeded session against a test server, alternating random acts with checks until the
 * time is up or an exception ends it. DoAnAct picks an act by the current mood, then Wait steps
 * the game frame by frame and calls Observe around each step to follow quits, crashes, the
 * server's clock and dialogs. Inspect throws on a finding, which Run turns into the report's
 * failure. The moment of the last free screen, `lastFree`, steers the moods, the choice of acts
 * and the end of play. Choices come from seeded dice, so an added or moved draw changes how a seed
 * plays.
 */
#include "monkey/Monkey.h"

#include "engine/scene/Scenes.h"
#include "level/LevelManager.h"
#include "monkey/Inspection.h"
#include "support/Online.h"

#include <sqlite3.h>

#include <regex>

namespace {

/// After this long without a free screen, nothing may happen that would rescue the player, such as a restart.
constexpr double SUSPICIOUS_SECONDS = 40;
// Suspicion starts at 40 seconds, which leaves 360 in which the player's own input must find a way
// out.
constexpr double STUCK_SECONDS = 400;
constexpr std::size_t ACTS_REMEMBERED = 25;

} // namespace

// The weights follow the order of Mood: Playing, Exploring, Raging.
struct Monkey::Act {
    void (Monkey::*run)();
    /// How often it comes up in each mood.
    std::array<int, 3> weights;
    /// Not the player's input, so no way out of a screen.
    bool befalls = false;
};

// Weights count against the sum of their column. PlayOn has 3000 of 3271 when Playing, about 92%,
// but 300 of 4858 when Raging, about 6%. A zero keeps the act out of that mood.
const Monkey::Act Monkey::ACTS[] = {
    {&Monkey::PlayOn, {3000, 100, 300}},
    {&Monkey::TapControl, {100, 1500, 1500}},
    {&Monkey::TapTwoControls, {10, 50, 600}},
    {&Monkey::TapAnywhere, {40, 80, 1500}},
    {&Monkey::Drag, {10, 150, 200}},
    {&Monkey::HoldControl, {5, 30, 100}},
    {&Monkey::Scroll, {0, 60, 60}},
    {&Monkey::PressBack, {10, 60, 400}},
    {&Monkey::PressAnyKey, {0, 20, 100}},
    {&Monkey::Idle, {5, 15, 5}},
    {&Monkey::ChangeWeather, {25, 25, 20}, true},
    {&Monkey::Suspend, {10, 12, 15}, true},
    {&Monkey::Restart, {3, 6, 5}, true},
    {&Monkey::Reinstall, {0, 1, 0}, true},
    {&Monkey::SetDate, {2, 3, 3}, true},
    {&Monkey::RestartServer, {1, 1, 0}, true},
    {&Monkey::RunShortOfMoves, {4, 40, 20}, true},
    {&Monkey::StirNeighbours, {40, 80, 30}, true},
    {&Monkey::PlayElsewhere, {6, 6, 0}, true},
};

// Members are built in the order of their declaration, and several draw from the dice on the way.
// `game` must come after the server, network and crashes, which Connect and Prepare use.
Monkey::Monkey(int seed, MonkeyOptions options)
    : seed(seed), options(std::move(options)), dice(static_cast<std::uint64_t>(seed)), scenario(dice),
      server(scenario.serverSettings),
      neighbours(SetServerClock(), scenario.level, dice), network{server.Url(), Dice(dice.Next())},
      player(Skill::Skilled, dice.Next()), game(scenario.save, Connect())
{
    // The server leaves the order of suggested teams to the database's generator.
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, 1, nullptr);
    game.awaitsReplies = false;
    game.Host().TestClock().SetZone(scenario.zone);
}

// Returns the server so that its clock can be set within the initialiser list, before the
// neighbours are built on it.
TestServer& Monkey::SetServerClock()
{
    server.SetTime(TestServer::START + scenario.lateness);
    return server;
}

GameOptions Monkey::Connect()
{
    scenario.options.draws = !options.pictures.empty();
    scenario.options.prepare = [this](platform::HeadlessHost& host) { Prepare(host); };
    return ConnectedTo(server, scenario.options);
}

void Monkey::Prepare(platform::HeadlessHost& host)
{
    // The network belongs to the Monkey, so its dice and weather carry on when another host is
    // prepared.
    host.http = std::make_unique<FlakyHttp>(std::move(host.http), *host.clock, network);
    crashes.Watch(host);
    // Reading the flag clears it, so one reinstall wipes the preferences once.
    if (std::exchange(reinstalls, false)) {
        host.preferences->DeleteAll();
    }
}

MonkeyReport Monkey::Run()
{
    try {
        Note(fmt::format("starts at level {}", scenario.level));
        Wait(1);
        // Play runs over time while the player seems stuck. With 10 game-minutes and a last free
        // screen at 550 seconds, it goes on past 600 until a screen is free or the limit at 950 is
        // passed.
        while (Now() < options.gameMinutes * 60 || IsLookingForAWayOut()) {
            DoAnAct();
            Inspect();
        }
    } catch (const std::exception& error) {
        report.failure = fmt::format("{}\n  {}\n  {}", error.what(), Whereabouts(), fmt::join(lastActs, "\n  "));
    }
    report.gameSeconds = Now();
    report.crashes = crashes.Tally();
    // This is outside the try block, so a picture that cannot be saved throws to the caller and is
    // not recorded as a finding.
    SavePicture();
    return report;
}

std::string Monkey::Whereabouts() const
{
    // Between two scenes, or after a failed start, there may be no level or screen to tell of.
    try {
        // The texts are joined into one string first, so that the precision can cut the whole to
        // 600 characters.
        return fmt::format("Level {}, {} shows: {:.600}", LevelManager::GetLevelNumberToPlay(), Scenes::ActiveName(),
                           fmt::format("{}", fmt::join(game.VisibleTexts(), " | ")));
    } catch (const std::exception& error) {
        return fmt::format("Nothing more is known: {}", error.what());
    }
}

double Monkey::Now() const
{
    return game.Host().clock->Seconds() - timeAway;
}

void Monkey::ChangeMood()
{
    using enum Mood;
    // Repeated entries set the odds: two in five each for Playing and Exploring, one in five for
    // Raging. A player who seems stuck never gets Playing.
    mood = IsLookingForAWayOut() ? dice.AnyOf({Exploring, Raging})
                                 : dice.AnyOf({Playing, Playing, Exploring, Exploring, Raging});
    moodEnd = Now() + dice.Range(5.f, mood == Raging ? 15.f : 70.f);
    longestFrame = dice.AnyOf({0.02, 0.04, 0.08, 0.15, 0.5});
}

void Monkey::DoAnAct()
{
    if (Now() >= moodEnd) {
        ChangeMood();
    }
    const auto weightOf = [this](const Act& act) {
        // Acts that befall the player get no weight while a way out is sought, or a restart could
        // hide a screen that has none.
        return act.befalls && IsLookingForAWayOut() ? 0 : act.weights[static_cast<std::size_t>(mood)];
    };
    // An open text field is typed into two times out of three; otherwise a usual act follows.
    if (game.Host().TestWindow().TakesText() && !dice.OneIn(3)) {
        TypeText();
    } else {
        (this->*dice.Weighted(ACTS, weightOf).run)();
    }
    Wait(dice.Range(0.f, mood == Mood::Raging ? 0.2f : 1.2f));
}

void Monkey::Wait(double seconds)
{
    Observe();
    for (const double end = Now() + seconds; Now() < end;) {
        // The step is cut to the time left, plus one frame so that it does not shrink to nothing
        // near the end.
        game.Step(std::min(longestFrame * dice.Range(0.1f, 1.f), end - Now() + Driver::FRAME));
        Observe();
    }
}

void Monkey::Observe()
{
    if (game.GetEngine().HasQuit()) {
        Note("starts the game that it has quit");
        game.KillAndRestart();
        game.Step();
    }
    if (crashes.HasCrashed()) {
        Note("loses power");
        Kill();
    }
    const std::chrono::seconds elapsed(static_cast<int>(game.Host().clock->Seconds()));
    // Uses the host's clock and not Now(), so time away passes for the server too.
    server.SetTime(TestServer::START + scenario.lateness + elapsed);

    const std::string_view shown = game.Dialog() ? std::string_view(game.Dialog()->GetNode().Name()) : "";
    // Also stores the empty name when a dialog closes, without a note, so the same dialog counts
    // again when it next opens.
    if (shown != dialog && !(dialog = shown).empty()) {
        Note("sees " + dialog);
        report.dialogs.insert(dialog);
        report.levelsWon += dialog == "LevelCompletedDialog" ? 1 : 0;
    }
}

void Monkey::Inspect()
{
    if (const auto problems = Inspection::Problems(); !problems.empty()) {
        throw DriverError(fmt::format("{}", fmt::join(problems, "; ")));
    }
    if (Inspection::IsFree(game)) {
        lastFree = Now();
    } else if (Now() > lastFree + STUCK_SECONDS) {
        throw DriverError(fmt::format("No input has led on since {:.2f}", lastFree));
    }
    if (Engine::Draws()) {
        game.GetEngine().Draw();
    }
}

bool Monkey::IsLookingForAWayOut() const
{
    return Now() > lastFree + SUSPICIOUS_SECONDS;
}

void Monkey::Note(std::string_view what)
{
    const std::string& line = lastActs.emplace_back(fmt::format("{:8.2f} {}", Now(), what));
    // The server names new players after their random ids, which a replay cannot repeat.
    static const std::regex DEFAULT_NICKNAME("Player [0-9]{5}");
    const std::string replayable = std::regex_replace(line, DEFAULT_NICKNAME, "Player #");
    // Each line is mixed in by order, with its time to hundredths of a second, so a shift in
    // timing shows as well as a different act. std::hash need only agree within one run of the
    // program, so compare fingerprints made in the same process.
    report.fingerprint = report.fingerprint * 31 + std::hash<std::string>()(replayable);
    if (options.traces) {
        fmt::print(stderr, "{}\n", line);
    }
    if (lastActs.size() > ACTS_REMEMBERED) {
        lastActs.pop_front();
    }
}

void Monkey::SavePicture()
{
    if (options.pictures.empty()) {
        return;
    }
    std::filesystem::create_directories(options.pictures);
    if (!platform::SavePng(game.Screenshot(), options.pictures / fmt::format("{}.png", seed))) {
        throw std::runtime_error("Cannot save a picture in " + options.pictures.string());
    }
}
