#pragma once

#include "dev/levels/DesignBook.h"

/// What a composed level is to be about. Many variants in a row share one, so that the tuner tries the same idea on
/// many boards before it takes up another.
struct Brief {
    static Brief For(const DesignBook& book, int levelNumber, int variant);

    /// The lead first.
    std::vector<const Feature*> features;
    int colorGoals = 0;
    /// Null unless the level is one of the chapter's pictures.
    const Sketch* picture = nullptr;
};

/// A seed for one purpose in one level.
std::uint64_t SeedOf(int levelNumber, int variant, int purpose);
