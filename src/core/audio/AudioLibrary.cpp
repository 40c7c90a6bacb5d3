/*
 * Resolves effect types and dialog music to playable clips. The first request for an effect fills
 * that effect's slot in `takes`, and later requests pick at random from the filled slot. Dialog
 * music bypasses the slots.
 */
#include "core/audio/AudioLibrary.h"

#include "engine/base/Random.h"

#include <fmt/format.h>

namespace {

/// Further takes of an effect are numbered from 2. Only these have any: other numbered names are effects of their own.
bool HasSeveralTakes(FxType type)
{
    return type == FxType::BLOCK_BREAK || type == FxType::TV_ON;
}

std::vector<Sound> LoadTakes(FxType type)
{
    const std::string name = fmt::format("fx/{}", NameOf(type));
    std::vector<Sound> takes{Sound(name)};
    // Probing stops at the first missing number: with `_2` and `_4` present, only the unnumbered
    // take and `_2` are loaded.
    for (int take = 2; HasSeveralTakes(type) && Sound::Exists(fmt::format("{}_{}", name, take)); ++take) {
        takes.emplace_back(fmt::format("{}_{}", name, take));
    }
    return takes;
}

} // namespace

Sound AudioLibrary::GetDialogMusic(DialogMusicType type)
{
    return Sound(type == DialogMusicType::SPIN_WHEEL ? "music/SPIN_WHEEL" : "music/LEVEL_COMPLETED");
}

Sound AudioLibrary::GetClip(FxType clipType)
{
    if (clipType == FxType::NONE) {
        return {};
    }
    // This must precede the indexing below, which has no bounds check of its own. The player's
    // block break shares the slot of `BLOCK_BREAK`.
    if (clipType == FxType::BLOCK_BREAK_PLAYER || static_cast<std::size_t>(clipType) >= takes.size()) {
        clipType = FxType::BLOCK_BREAK;
    }
    std::vector<Sound>& clips = takes[static_cast<std::size_t>(clipType)];
    if (clips.empty()) {
        clips = LoadTakes(clipType);
    }
    return Random::Effects().Pick(clips);
}
