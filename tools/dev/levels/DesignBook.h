#pragma once

#include "dev/levels/Features.h"
#include "dev/levels/LevelPlan.h"

#include <filesystem>
#include <map>

/// Rows of text art. A space is no cell.
struct Sketch {
    std::string name;
    std::vector<std::string> rows;

    int Width() const;
    int Height() const { return static_cast<int>(rows.size()); }
    /// In the middle of a level's grid, with 0 for every cell that is not playable.
    Grid<char> Centred() const;
};

struct Pattern {
    enum class Anchor { Floor, Middle, Top, Draped };

    Sketch sketch;
    Anchor anchor;
};

struct Chapter {
    std::string title;
    /// Of the skilled player on its composed levels, from 0 to 1.
    double winRate = 0;
    std::vector<const Feature*> leads;
    std::vector<Sketch> pictures;
};

/// What the tuner has settled on for a composed level.
struct Tuning {
    /// Seeds every choice of shape, pattern, features and colours.
    int variant = 0;
    int colorCount = 0;
    /// The blocks that each colour goal or clock asks for.
    int amount = 0;
};

/// All that is drawn or decided by hand, from assets/level-designs.
struct DesignBook {
    /// Throws at the first mistake in a file.
    static DesignBook Read();
    void SaveTunings() const;

    const Chapter& ChapterOf(int levelNumber) const { return chapters.at(ChapterNumberOf(levelNumber) - 1); }

    std::vector<Sketch> shapes;
    std::vector<Pattern> patterns;
    std::vector<Chapter> chapters;
    std::map<int, LevelPlan> handmade;
    std::map<int, Tuning> tunings;
};

/// In the source tree, so that the tools see a changed level without a build.
std::filesystem::path LevelFileOf(int levelNumber);
/// Empty when it cannot be read.
std::string ReadLevelFile(int levelNumber);
