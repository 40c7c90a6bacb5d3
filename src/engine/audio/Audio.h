#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

struct SoundData;

/// A shared handle to a baked sound, such as "fx/UI_BUTTON_CLICK". Keep none in a static.
class Sound {
public:
    Sound() = default;
    /// An unknown name is reported through `Errors` and gives silence.
    explicit Sound(const std::string& name);

    static bool Exists(const std::string& name);

    explicit operator bool() const { return data != nullptr; }
    const std::string& Name() const;
    /// Known with or without a sound device.
    double Seconds() const;
    SoundData* Data() const { return data.get(); }

private:
    std::shared_ptr<SoundData> data;
};

/// One of the host's three voices for long sounds, which also plays any number of short ones.
/// It keeps time without a sound device, so the game behaves the same with none. Disabling it silences it.
class AudioSource : public Component {
public:
    /// `channel` is 0, 1 or 2.
    explicit AudioSource(int channel) : channel(channel) {}

    void Play(Sound sound, bool loops = false);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    const Sound& Clip() const { return clip; }
    /// At `volumeScale` times the source's volume.
    void PlayOneShot(const Sound& sound, float volumeScale = 1);

    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Raised for every sound that starts, so that tests can listen.
    static inline Event<const Sound&> OnPlayed;

private:
    void OnDisabled() override;
    void OnDestroyed() override;
    bool CanBeHeard() const;

    int channel;
    Sound clip;
    float volume = 1;
    bool looping = false;
    /// By `Time::Uncapped`; the start moves on by the length of each pause.
    std::optional<double> startedAt;
    std::optional<double> pausedAt;
};
