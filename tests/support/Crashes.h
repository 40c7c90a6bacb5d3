#pragma once

#include "platform/Files.h"
#include "platform/Preferences.h"

#include <map>
#include <set>

namespace platform {
struct Host;
}

/// Crashes the game at random moments and in the middle of its file operations, or fails one of them as a full disk
/// would, and checks what a crash leaves: a save that the next start reads as it was last flushed, and every purchase
/// that the store has taken either granted in that save or still owed by the store.
class Crashes {
public:
    /// Hooks the files of a host that has just started, and notes whether it has loaded what was flushed before a
    /// crash.
    void Watch(platform::Host& host);
    /// Throws if the start that was watched last did not.
    void CheckStart();
    /// The disk stops dead at this file step from now, counting from 0, as it would when the power goes.
    void CrashAtStep(int step);
    /// This file step from now fails, and the rest go on.
    void FailStep(int step);
    /// True once the disk has stopped, so that the game must be killed.
    bool HasCrashed() const { return crashed; }
    /// Stops the disk if it still runs, and checks what is on it. Throws on a problem.
    void Crash();
    /// A reinstall loses the purchases that were granted, rightly.
    void Forget() { sold.clear(); }
    /// Of the crashes checked, by the step and the file that each stopped at.
    const std::map<std::string, int>& Tally() const { return tally; }

private:
    bool Allows(platform::FileStep step, const std::filesystem::path& path);

    platform::Files* files = nullptr;
    int stepsToCrash = -1;
    int stepsToFail = -1;
    bool crashed = false;
    std::string crashedAt;
    std::string startProblem;
    /// What the next start must load, after a crash.
    std::optional<platform::PreferenceMap> flushed;
    /// The transactions that the store has written down since the last crash, or still owed then.
    std::set<std::string> sold;
    std::map<std::string, int> tally;
};
