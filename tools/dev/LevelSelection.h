#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

/// The options of a command that works through levels on several cores.
class LevelSelection {
public:
    /// The selection must not move afterwards.
    void Declare(CLI::App& app);
    /// In rising order. Throws when the option makes no sense.
    std::vector<int> Levels() const;

    int workers = 1;

private:
    std::string ranges;
};
