#pragma once

#include "platform/desktop/Sdl.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <span>

namespace platform {

/// An Ogg Vorbis file, decoded a little at a time into 16-bit stereo. SDL_mixer can stream only one file at once.
class SongStream {
public:
    static constexpr int CHANNELS = 2;

    SongStream(const std::filesystem::path& path, int sampleRate, bool loop);
    ~SongStream();
    SongStream(const SongStream&) = delete;
    SongStream& operator=(const SongStream&) = delete;

    bool IsOpen() const { return converter != nullptr; }
    /// Returns how many samples it wrote, which is fewer than asked for only at the end.
    std::size_t Read(std::span<Sint16> samples);

private:
    void DecodeMore();

    OggVorbis_File file{};
    SdlPointer<SDL_AudioStream, SDL_FreeAudioStream> converter;
    bool loop;
    bool ended = false;
};

} // namespace platform
