#pragma once

#include "core/UpdateOrder.h"
#include "core/audio/AudioLibrary.h"

enum class FxPlayMode {
    /// Refused while the effect's last clip may still be playing.
    SINGLE,
    /// Once a frame, and with a short gap for the busiest effects.
    FRAME,
    MULTIPLE,
};

/// All the game's sound. Effects are collected during the frame, thinned out, and played at its end.
class AudioManager : public Component {
public:
    static constexpr const char* MUSIC_ENABLED_KEY = "PLAYER_MUSIC_ENABLED";
    static constexpr const char* SOUND_ENABLED_KEY = "PLAYER_SOUND_ENABLED";

    static inline Ref<AudioManager> Instance;

    void Initialize();

    bool MusicEnabled() const;
    void SetMusicEnabled(bool value);
    bool SoundEnabled() const;
    void SetSoundEnabled(bool value);

    void Play(FxType fxType, FxPlayMode mode = FxPlayMode::FRAME, float volume = 1);

    /// Fades the song out and starts the next.
    void PlayMusic();
    /// `onComplete` runs at once when nothing is playing.
    void StopMusic(Action onComplete = {}, bool immediate = false);
    /// The song runs on silently.
    void PauseMusic();
    void ResumeMusic();
    void SetDialogMusic(DialogMusicType type);
    void ToggleDialogMusic(bool on);

private:
    struct FxRequest {
        Sound clip;
        FxType type;
        float volume;
    };

    struct LastRequest {
        double time = -1e9;
        std::int64_t frame = -1;
    };

    void Build() override;
    void OnCreated() override;
    void LateUpdate() override;
    int UpdateOrder() const override { return UpdateOrder::AUDIO_MANAGER; }
    bool Accepts(FxType fxType, FxPlayMode mode, const Sound& clip) const;
    void StartNextSong();
    Tween FadeTo(AudioSource& source, float volume, double seconds);

    AudioLibrary library;
    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> fxAudioSource;
    Ref<AudioSource> dialogMusicAudioSource;
    Sound song;
    Sound dialogMusic;
    bool musicEnabled = true;
    bool soundEnabled = true;
    /// Until this time a loud effect drowns the breaking of blocks.
    double fxMutesIn = -1;
    std::array<LastRequest, FX_TYPE_COUNT> lastRequests;
    std::vector<FxRequest> fxQueue;
    std::size_t currentMusicIndex = 0;
};
