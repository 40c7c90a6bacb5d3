/*
 * Checks which sounds really start when the game asks for many at once, for songs in turn, or
 * while sound is switched off. The tests call AudioManager, let time pass, and read the list of
 * started sounds from Game.
 */
#include "core/audio/AudioManager.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

// Matches by prefix, so "fx/BLOCK_BREAK" also counts the player's own variant.
auto Played(const Game& game, std::string_view prefix)
{
    return std::ranges::count_if(game.Sounds(), [prefix](const std::string& name) { return name.starts_with(prefix); });
}

TEST(Audio, ABurstOfBreakingBlocksIsThinnedOutAndDrownedByARocket)
{
    Game game;
    // Returns the total so far, not the new sounds alone: 1, 1, 2 means that the second burst,
    // 0.03 seconds on, was silent.
    const auto breaksAfter = [&game](double seconds, FxType type = FxType::BLOCK_BREAK) {
        game.Advance(seconds);
        for (int i = 0; i < 20; ++i) {
            AudioManager::Instance->Play(type);
        }
        game.Step();
        return Played(game, "fx/BLOCK_BREAK");
    };
    EXPECT_EQ(breaksAfter(0), 1);
    EXPECT_EQ(breaksAfter(0.03), 1);
    EXPECT_EQ(breaksAfter(0.05), 2);

    AudioManager::Instance->Play(FxType::GAME_ROCKET);
    // The rocket silences ordinary breaks, while the player's own still sounds. Once the rocket's
    // length has passed, ordinary ones return.
    EXPECT_EQ(breaksAfter(0.15), 2);
    EXPECT_EQ(breaksAfter(0, FxType::BLOCK_BREAK_PLAYER), 3);
    EXPECT_EQ(breaksAfter(Sound("fx/GAME_ROCKET").Seconds()), 4);
}

TEST(Audio, SongsTakeTurnsFromTheSecond)
{
    Game game;
    for (int i = 0; i < 3; ++i) {
        AudioManager::Instance->PlayMusic();
        game.Advance(1.1);
    }
    std::vector<std::string> songs = game.Sounds();
    std::erase_if(songs, [](const std::string& name) { return !name.starts_with("music/"); });
    // Three calls give four songs, since one already starts with the game.
    EXPECT_THAT(songs, testing::ElementsAre("music/SONG2", "music/SONG3", "music/SONG4", "music/SONG1"));
}

TEST(Audio, WhatWasOffAtTheStartIsSilentUntilItIsSwitchedOn)
{
    Game game{Save().With(AudioManager::MUSIC_ENABLED_KEY, 0).With(AudioManager::SOUND_ENABLED_KEY, 0)};
    AudioManager& audio = *AudioManager::Instance;
    const auto makeNoise = [&] {
        audio.Play(FxType::UI_COIN);
        audio.SetDialogMusic(DialogMusicType::SPIN_WHEEL);
        audio.ToggleDialogMusic(true);
        game.Step();
    };
    makeNoise();
    EXPECT_THAT(game.Sounds(), testing::IsEmpty());

    audio.SetMusicEnabled(true);
    audio.SetSoundEnabled(true);
    makeNoise();
    // The requests made while all was off are not caught up on; each sound appears once.
    EXPECT_THAT(game.Sounds(), testing::ElementsAre("music/SONG2", "music/SPIN_WHEEL", "fx/UI_COIN"));
}

} // namespace
