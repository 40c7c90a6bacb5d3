#pragma once

#include "baker/pictures/Sprite.h"

namespace baker {

/// Packs the sprites into pages, and writes `atlas/*.png` and `sprites.json` under `out`.
void WriteAtlas(const std::vector<Sprite>& sprites, const Path& out, Cache& cache);

} // namespace baker
