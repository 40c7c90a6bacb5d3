#pragma once

#include "core/types/LevelTutorialType.h"
#include "core/types/ObjectType.h"

#include <span>
#include <string_view>

struct ImportedObject;

inline constexpr int LEVEL_COUNT = 600;
inline constexpr int CHAPTER_LENGTH = 50;

/// From 1.
constexpr int ChapterNumberOf(int levelNumber)
{
    return (levelNumber - 1) / CHAPTER_LENGTH + 1;
}

/// Where the maker puts a feature.
enum class Placing {
    /// On the cells of a pattern's zone.
    Zone,
    /// On a pattern's squares of four.
    Square,
    /// At the top of some columns.
    Perch,
    /// At the foot of some columns.
    Floor,
};

/// Something that one level introduces and later ones use.
struct Feature {
    std::string_view name;
    LevelTutorialType introduction;
    /// The piece as it is usually placed; of a square, its left-up part.
    ObjectType type;
    Placing placing;
    /// How many cells of it make a good level.
    int fewest;
    int most;

    int FirstLevel() const { return static_cast<int>(introduction); }
};

/// In the order of their introduction.
std::span<const Feature> Features();
/// Throws when there is none of that name.
const Feature& FeatureNamed(std::string_view name);
/// Null for the ground, blocks, combos, and all but the left-up part of a square.
const Feature* FeatureOf(const ImportedObject& object);
