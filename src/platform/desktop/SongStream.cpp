/*
 * Decodes a song in small blocks and passes them through an SDL audio stream, which converts them
 * to the wanted rate and channels. Read pulls blocks through DecodeMore until the converter holds
 * enough or the song has ended. If the file does not open, the converter stays null, which is what
 * IsOpen reports.
 */
#include "platform/desktop/SongStream.h"

#include <algorithm>
#include <array>

namespace platform {

SongStream::SongStream(const std::filesystem::path& path, int sampleRate, bool loop) : loop(loop)
{
    if (ov_fopen(path.c_str(), &file) == 0) {
        const vorbis_info* info = ov_info(&file, -1);
        converter.reset(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info->channels),
                                           static_cast<int>(info->rate), AUDIO_S16SYS, CHANNELS, sampleRate));
    }
}

SongStream::~SongStream()
{
    ov_clear(&file);
}

std::size_t SongStream::Read(std::span<Sint16> samples)
{
    const auto wanted = static_cast<int>(samples.size_bytes());
    while (!ended && SDL_AudioStreamAvailable(converter.get()) < wanted) {
        DecodeMore();
    }
    // Counts single samples, not stereo pairs: 4096 bytes are 2048 samples. SDL's -1 for an error
    // becomes 0.
    return static_cast<std::size_t>(std::max(0, SDL_AudioStreamGet(converter.get(), samples.data(), wanted))) /
           sizeof(Sint16);
}

void SongStream::DecodeMore()
{
    std::array<char, 4096> bytes{};
    const auto decode = [&] {
        constexpr int LITTLE_END = 0;
        constexpr int SIGNED = 1;
        return ov_read(&file, bytes.data(), static_cast<int>(bytes.size()), LITTLE_END, sizeof(Sint16), SIGNED,
                       nullptr);
    };
    long count = decode();
    // Rewinds once only, so a file without sound ends instead of looping for ever.
    if (count == 0 && loop && ov_pcm_seek(&file, 0) == 0) {
        count = decode();
    }
    if (count <= 0 || SDL_AudioStreamPut(converter.get(), bytes.data(), static_cast<int>(count)) != 0) {
        // The converter holds back a tail for resampling, which only a flush lets out.
        SDL_AudioStreamFlush(converter.get());
        ended = true;
    }
}

} // namespace platform
