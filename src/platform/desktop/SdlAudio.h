#pragma once

#include "platform/AudioDevice.h"
#include "platform/desktop/SongStream.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

/// The sound card. One-shots play on SDL_mixer's channels, over the sources, which are mixed here.
class SdlAudio final : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;

    /// False when there is no sound device; nothing else may be called then.
    bool IsOpen() const { return sampleRate != 0; }

    ClipId LoadClip(const std::filesystem::path& path) override;
    void UnloadClip(ClipId clip) override { clips.erase(clip); }
    void PlayOneShot(ClipId clip, float volume) override;
    void Play(int source, ClipId clip, bool loop) override;
    void Stop(int source) override { SetStream(source, nullptr); }
    void SetPaused(int source, bool paused) override;
    void SetVolume(int source, float volume) override;
    void SetSuspended(bool suspend) override;

private:
    struct Clip {
        std::filesystem::path path;
        std::shared_ptr<Mix_Chunk> decoded;
    };

    struct Source {
        std::unique_ptr<SongStream> stream;
        bool paused = false;
        float volume = 1;
        /// The volume that the last buffer ended on. Gliding from it keeps fades free of clicks.
        float heardVolume = 1;
    };

    void SetStream(int source, std::unique_ptr<SongStream> stream);
    /// These two run on the audio thread.
    void MixSources(std::span<Sint16> output);
    void MixSource(Source& source, std::span<Sint16> output);

    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    int sampleRate = 0;
    std::map<ClipId, Clip> clips;
    std::uint32_t lastId = 0;
    /// What each channel last played, kept alive in case it still does.
    std::map<int, std::shared_ptr<Mix_Chunk>> channels;

    /// Guards what follows.
    std::mutex mutex;
    std::array<Source, SOURCE_COUNT> sources;
    std::vector<Sint16> scratch;
    bool suspended = false;
};

} // namespace platform
