#pragma once

#include "baker/common/Cache.h"
#include "baker/sound/RecipeBook.h"

namespace baker {

/// Bakes every sound of the book, writes `sound/*.ogg` and `sounds.json` under `out`, and returns how many there are.
size_t WriteSoundBank(const RecipeBook& book, const Path& out, Cache& cache);

} // namespace baker
