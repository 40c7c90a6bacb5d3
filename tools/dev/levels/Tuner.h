#pragma once

#include "dev/levels/DesignBook.h"

/// How often the skilled player should win a composed level: its chapter's rate, in waves that break every tenth level.
double TargetWinRate(const DesignBook& book, int levelNumber);
/// Tries the variants from `firstVariant` on, on a model of the board, until one meets the level's target.
Tuning Tune(const DesignBook& book, int levelNumber, int firstVariant = 0);
