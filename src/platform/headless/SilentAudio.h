#pragma once

#include "platform/AudioDevice.h"

#include <array>
#include <deque>
#include <map>
#include <string>

namespace platform {

/// Plays nothing, but remembers what would be heard. Clips are named by their file's stem.
class SilentAudio final : public AudioDevice {
public:
    struct Source {
        /// Empty when stopped.
        std::string clip;
        bool loop = false;
        bool paused = false;
        float volume = 1;
    };

    ClipId LoadClip(const std::filesystem::path& path) override;
    void UnloadClip(ClipId clip) override { clips.erase(clip); }
    void PlayOneShot(ClipId clip, float volume) override;
    void Play(int source, ClipId clip, bool loop) override;
    void Stop(int source) override;
    void SetPaused(int source, bool paused) override;
    void SetVolume(int source, float volume) override;
    void SetSuspended(bool) override {}

    std::array<Source, SOURCE_COUNT> sources;
    /// The latest audible one-shots, oldest first.
    std::deque<std::string> oneShots;

private:
    std::map<ClipId, std::string> clips;
    std::uint32_t lastId = 0;
};

} // namespace platform
