#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

enum class ClipId : std::uint32_t { None };

/// Plays sound files. Volumes run from 0 to 1. Calls with an unknown clip or source are ignored.
class AudioDevice {
public:
    /// Sources are numbered from 0.
    static constexpr int SOURCE_COUNT = 3;

    virtual ~AudioDevice() = default;

    /// Cheap: a clip is decoded on its first one-shot, and a source streams it. `None` when the file is missing.
    virtual ClipId LoadClip(const std::filesystem::path& path) = 0;
    /// Sounds that are playing the clip run to their end.
    virtual void UnloadClip(ClipId clip) = 0;

    virtual void PlayOneShot(ClipId clip, float volume) = 0;

    /// Starts the clip from its beginning, in place of whatever the source was playing. The volume is kept.
    virtual void Play(int source, ClipId clip, bool loop) = 0;
    virtual void Stop(int source) = 0;
    virtual void SetPaused(int source, bool paused) = 0;
    virtual void SetVolume(int source, float volume) = 0;

    /// Holds every sound where it is, while the game is paused.
    virtual void SetSuspended(bool suspended) = 0;

protected:
    static bool IsSource(int source) { return source >= 0 && source < SOURCE_COUNT; }
};

} // namespace platform
