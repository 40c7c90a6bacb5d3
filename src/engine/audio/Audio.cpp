/*
 * Finds sounds by name in a manifest and plays them through the audio device. A Sound is a shared
 * handle to a catalogue entry, and an AudioSource plays one on its channel, with one-shots beside
 * it. The source does not ask the device whether a sound has ended: it compares the uncapped clock
 * with the start time and the length from the manifest. Clips are loaded at their first use.
 */
#include "engine/audio/Audio.h"

#include "engine/base/BakedAssets.h"
#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

struct SoundData {
    std::string name;
    std::filesystem::path file;
    double seconds = 0;
};

namespace {

constexpr const char* MANIFEST = "sounds.json";

struct SoundCatalogue {
    explicit SoundCatalogue(const platform::Files& files)
    {
        try {
            const auto manifest = nlohmann::json::parse(files.ReadAsset(MANIFEST));
            for (const auto& [name, entry] : manifest.items()) {
                sounds[name] = std::make_shared<SoundData>(SoundData{
                    name, files.AssetPath(entry.at("file").get<std::string>()), entry.at("seconds").get<double>()});
            }
        } catch (const nlohmann::json::exception&) {
            // Reached when the text does not parse, and also when an entry lacks a field or has
            // one of the wrong type.
            ThrowDamagedAsset(files, MANIFEST);
        }
    }

    std::unordered_map<std::string, std::shared_ptr<SoundData>> sounds;
};

platform::AudioDevice& Device()
{
    return *platform::Current().audio;
}

/// Clips stay with the device for the whole run: they are small, and a short one is then decoded only once.
class LoadedClips {
public:
    ~LoadedClips()
    {
        // The host can be gone before this run's values are, and then there is no device to unload
        // from.
        if (platform::HasHost()) {
            for (const auto& [sound, clip] : clips) {
                Device().UnloadClip(clip);
            }
        }
    }

    platform::ClipId Of(const Sound& sound)
    {
        // Keyed by the shared data, so copies of a Sound use one clip. The entry stays even if
        // loading fails, so a missing file is tried and reported once.
        const auto [entry, isNew] = clips.try_emplace(sound.Data());
        if (isNew) {
            entry->second = Device().LoadClip(sound.Data()->file);
            if (entry->second == platform::ClipId::None) {
                platform::LogWarning("The sound {} is missing. Build or install the game again.",
                                     sound.Data()->file.string());
            }
        }
        return entry->second;
    }

private:
    std::unordered_map<const SoundData*, platform::ClipId> clips;
};

PerRun<LoadedClips> loadedClips;

} // namespace

Sound::Sound(const std::string& name)
{
    const auto& sounds = BakedOnce<SoundCatalogue>().sounds;
    if (const auto found = sounds.find(name); found != sounds.end()) {
        data = found->second;
    } else {
        // The handle stays empty, which plays nothing and lasts 0 seconds.
        Errors::Report(fmt::format("There is no sound \"{}\"", name));
    }
}

bool Sound::Exists(const std::string& name)
{
    return BakedOnce<SoundCatalogue>().sounds.contains(name);
}

const std::string& Sound::Name() const
{
    // Static, so that the reference returned for an empty sound stays valid.
    static const std::string none;
    return data ? data->name : none;
}

double Sound::Seconds() const
{
    return data ? data->seconds : 0;
}

void AudioSource::Play(Sound sound, bool loops)
{
    // Comes before the checks, so an empty sound or a source that cannot be heard still ends what
    // was playing.
    Stop();
    clip = std::move(sound);
    if (!clip || !CanBeHeard()) {
        return;
    }
    looping = loops;
    startedAt = Time::Uncapped();
    Device().SetVolume(channel, volume);
    Device().Play(channel, loadedClips->Of(clip), loops);
    // Stop clears `pausedAt` but does not unpause the channel, so a pause from the previous sound
    // is lifted here.
    Device().SetPaused(channel, false);
    OnPlayed.Raise(clip);
}

void AudioSource::Stop()
{
    if (startedAt) {
        Device().Stop(channel);
    }
    startedAt.reset();
    pausedAt.reset();
}

void AudioSource::Pause()
{
    // A sound that is already paused does not count as playing, so `pausedAt` keeps the first
    // moment.
    if (IsPlaying()) {
        pausedAt = Time::Uncapped();
        Device().SetPaused(channel, true);
    }
}

void AudioSource::Resume()
{
    // The start moves on by the length of the pause: started at 10, paused at 12 and resumed at
    // 20, it becomes 18, which leaves 2 seconds played.
    if (pausedAt) {
        *startedAt += Time::Uncapped() - *pausedAt;
        pausedAt.reset();
        Device().SetPaused(channel, false);
    }
}

bool AudioSource::IsPlaying() const
{
    // A loop never runs out by itself; other sounds end when their length has passed, though
    // `startedAt` stays set until Stop.
    return startedAt && !pausedAt && (looping || Time::Uncapped() - *startedAt < clip.Seconds());
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale)
{
    if (sound && CanBeHeard()) {
        // One-shots do not go through the channel, so this source's Stop and Pause do not address
        // them. A volume of 0.5 scaled by 3 is limited to 1.
        Device().PlayOneShot(loadedClips->Of(sound), Clamp01(volume * volumeScale));
        OnPlayed.Raise(sound);
    }
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    Device().SetVolume(channel, volume);
}

bool AudioSource::CanBeHeard() const
{
    return IsEnabled() && GetNode().IsActive();
}

void AudioSource::OnDisabled()
{
    // Forgets the sound's position too, so enabling the source again does not bring the sound
    // back.
    Stop();
}

void AudioSource::OnDestroyed()
{
    Stop();
}
