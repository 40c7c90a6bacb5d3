/*
 * Plays short clips through SDL_mixer's channels and mixes longer streams itself in a hook that
 * SDL_mixer calls on the audio thread. Clips are only names on disk until played: a one-shot
 * decodes its clip once and keeps it, while a source opens a stream on the path. The mutex covers
 * the state that the hook reads, whereas clips and channels stay outside it because the hook never
 * touches them.
 */
#include "platform/desktop/SdlAudio.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int PREFERRED_SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int ONE_SHOT_CHANNELS = 64;
constexpr int ANY_CHANNEL = -1;

// NaN fails the comparison and so becomes 0, as negative volumes do; 1.5 becomes 1.
float ClampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

} // namespace

SdlAudio::SdlAudio()
{
    // Only the frequency may differ from the request, because the hook reads the buffer as 16-bit
    // samples. On failure the sample rate stays 0, which is what IsOpen tests.
    if (!subsystem.IsRunning() || Mix_OpenAudioDevice(PREFERRED_SAMPLE_RATE, AUDIO_S16SYS, SongStream::CHANNELS,
                                                      BUFFER_FRAMES, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        return;
    }
    Mix_QuerySpec(&sampleRate, nullptr, nullptr);
    Mix_AllocateChannels(ONE_SHOT_CHANNELS);
    Mix_HookMusic(
        [](void* self, Uint8* bytes, int size) {
            static_cast<SdlAudio*>(self)->MixSources({reinterpret_cast<Sint16*>(bytes), size / sizeof(Sint16)});
        },
        this);
}

SdlAudio::~SdlAudio()
{
    if (IsOpen()) {
        // The hook goes first, so that the audio thread no longer reaches this object. Chunks are
        // then freed while the mixer is still open.
        Mix_HookMusic(nullptr, nullptr);
        channels.clear();
        clips.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
}

ClipId SdlAudio::LoadClip(const std::filesystem::path& path)
{
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        return ClipId::None;
    }
    return clips.emplace(ClipId{++lastId}, Clip{path}).first->first;
}

void SdlAudio::PlayOneShot(ClipId clip, float volume)
{
    const auto found = clips.find(clip);
    if (found == clips.end() || ClampVolume(volume) == 0) {
        return;
    }
    auto& [path, decoded] = found->second;
    if (!decoded) {
        decoded.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    }
    if (!decoded) {
        LogWarning("Cannot play {} ({}).", path.string(), Mix_GetError());
        // Forgetting the clip makes later plays return early, so the warning is not repeated.
        clips.erase(found);
        return;
    }
    int channel = Mix_GroupAvailable(ANY_CHANNEL);
    if (channel < 0) {
        // With every channel busy, the one playing longest is cut off.
        channel = Mix_GroupOldest(ANY_CHANNEL);
    }
    if (channel >= 0) {
        Mix_Volume(channel, static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)));
        Mix_PlayChannel(channel, decoded.get(), 0);
        // This may free the chunk played here before, so it follows the switch to the new one.
        channels[channel] = decoded;
    }
}

// An unknown clip leaves the source as it was, but one that cannot be opened silences it. Opening
// happens before the lock is taken, so mixing need not wait for it.
void SdlAudio::Play(int source, ClipId clip, bool loop)
{
    if (!clips.contains(clip)) {
        return;
    }
    auto stream = std::make_unique<SongStream>(clips.at(clip).path, sampleRate, loop);
    if (!stream->IsOpen()) {
        LogWarning("Cannot play {}.", clips.at(clip).path.string());
        stream.reset();
    }
    SetStream(source, std::move(stream));
}

void SdlAudio::SetPaused(int source, bool paused)
{
    const std::scoped_lock lock(mutex);
    if (IsSource(source)) {
        sources[source].paused = paused;
    }
}

void SdlAudio::SetVolume(int source, float volume)
{
    const std::scoped_lock lock(mutex);
    if (IsSource(source)) {
        sources[source].volume = ClampVolume(volume);
    }
}

void SdlAudio::SetSuspended(bool suspend)
{
    if (suspend) {
        Mix_Pause(ANY_CHANNEL);
    } else {
        Mix_Resume(ANY_CHANNEL);
    }
    const std::scoped_lock lock(mutex);
    suspended = suspend;
}

void SdlAudio::SetStream(int source, std::unique_ptr<SongStream> stream)
{
    const std::scoped_lock lock(mutex);
    if (IsSource(source)) {
        const float volume = sources[source].volume;
        // The volume outlasts the stream, but a pause does not. Equal volumes mean no glide at the
        // start.
        sources[source] = {.stream = std::move(stream), .volume = volume, .heardVolume = volume};
    }
}

void SdlAudio::MixSources(std::span<Sint16> output)
{
    const std::scoped_lock lock(mutex);
    for (Source& source : sources) {
        if (source.stream && !source.paused && !suspended) {
            MixSource(source, output);
        }
    }
}

void SdlAudio::MixSource(Source& source, std::span<Sint16> output)
{
    scratch.resize(output.size());
    const std::size_t count = source.stream->Read(scratch);
    for (std::size_t index = 0; index < count; ++index) {
        // Going from volume 1 to 0 over 1000 samples, sample 500 is scaled by 0.5.
        const float progress = static_cast<float>(index) / static_cast<float>(count);
        const float sample =
            static_cast<float>(scratch[index]) * std::lerp(source.heardVolume, source.volume, progress);
        // Adds to what earlier sources left: 30000 plus 10000 is held at 32767 instead of
        // wrapping.
        output[index] = static_cast<Sint16>(std::clamp(output[index] + static_cast<int>(sample), INT16_MIN, INT16_MAX));
    }
    source.heardVolume = source.volume;
}

} // namespace platform
