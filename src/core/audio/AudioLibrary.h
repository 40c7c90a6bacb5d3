#pragma once

#include "core/audio/FxType.h"
#include "engine/audio/Audio.h"

#include <array>
#include <vector>

enum class DialogMusicType { LEVEL_COMPLETED, SPIN_WHEEL };

/// The clips behind the effects. They are looked up on first use and then kept.
class AudioLibrary {
public:
    static constexpr std::array SONG_NAMES{"music/SONG1", "music/SONG2", "music/SONG3", "music/SONG4"};

    static Sound GetDialogMusic(DialogMusicType type);
    /// One of the effect's takes, at random. `NONE` has none, and a value that is no effect breaks a block.
    Sound GetClip(FxType clipType);

private:
    std::array<std::vector<Sound>, FX_TYPE_COUNT> takes;
};
