#pragma once

#include "dev/levels/DesignBook.h"

/// The level that a tuning stands for, always the same. Nothing when the variant's choices do not go together.
std::optional<LevelPlan> Compose(const DesignBook& book, int levelNumber, const Tuning& tuning);
/// The handmade level of that number, or the composed one as it was tuned. Throws when there is neither.
LevelPlan PlanOf(const DesignBook& book, int levelNumber);
