#pragma once

#include "monkey/FlakyHttp.h"
#include "monkey/Neighbours.h"
#include "monkey/Scenario.h"
#include "support/Crashes.h"
#include "support/autoplay/AutoPlayer.h"
#include "support/server/TestServer.h"

#include <deque>

struct MonkeyOptions {
    double gameMinutes = 10;
    /// Prints every act as it begins.
    bool traces = false;
    /// When given, the game is really drawn, and its last screen is saved in this folder.
    std::filesystem::path pictures;
};

struct MonkeyReport {
    /// Of frames that were played: time in the background or switched off does not count.
    double gameSeconds = 0;
    int levelsWon = 0;
    std::set<std::string> dialogs;
    /// Of the crashes checked, by where each stopped the disk.
    std::map<std::string, int> crashes;
    /// Of everything that the monkey did, to tell that a replay was exact.
    std::size_t fingerprint = 0;
    /// Empty when nothing was found.
    std::string failure;
};

/// Plays one seed against the real game and the real server: partly well, partly at random, and on a bad day.
class Monkey {
public:
    Monkey(int seed, MonkeyOptions options);

    /// Plays until the time is up or something is wrong.
    MonkeyReport Run();

private:
    /// A mood lasts for some seconds, and decides how often each act comes up.
    enum class Mood { Playing, Exploring, Raging };
    struct Act;
    static const Act ACTS[];

    TestServer& SetServerClock();
    GameOptions Connect();
    void Prepare(platform::HeadlessHost& host);
    std::string Whereabouts() const;
    double Now() const;
    void ChangeMood();
    void DoAnAct();
    void Wait(double seconds);
    void Observe();
    void Inspect();
    bool IsLookingForAWayOut() const;
    void Note(std::string_view what);
    void SavePicture();

    // What the player does.
    Vec2 AnyPoint();
    Node* ChooseControl();
    void PlayOn();
    void TapControl();
    void TapTwoControls();
    void TapAnywhere();
    void Drag();
    void HoldControl();
    void Scroll();
    void PressBack();
    void PressAnyKey();
    void TypeText();
    void Idle();

    // What happens to the player.
    double AnyAbsence();
    void ChangeWeather();
    void Suspend();
    void Restart();
    void Relaunch(bool kills);
    void Kill();
    void Reinstall();
    void SetDate();
    void RestartServer();
    void RunShortOfMoves();
    void StirNeighbours();
    void PlayElsewhere();

    int seed;
    MonkeyOptions options;
    Dice dice;
    Scenario scenario;
    TestServer server;
    Neighbours neighbours;
    Network network;
    AutoPlayer player;
    bool reinstalls = false;
    Crashes crashes;
    Game game;

    Mood mood = Mood::Playing;
    double moodEnd = 0;
    double longestFrame = Driver::FRAME;
    double timeAway = 0;
    double lastFree = 0;
    std::string dialog;
    /// By the control's path, so that the least known can be tried first.
    std::map<std::string, int> taps;
    std::deque<std::string> lastActs;
    MonkeyReport report;
};
