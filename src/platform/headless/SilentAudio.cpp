/*
 * Keeps the state of each source and a short history of one-shots instead of playing them. Unknown
 * clips and invalid sources are ignored.
 */
#include "platform/headless/SilentAudio.h"

namespace platform {
namespace {

constexpr std::size_t REMEMBERED_ONE_SHOTS = 256;

} // namespace

ClipId SilentAudio::LoadClip(const std::filesystem::path& path)
{
    // The error overload makes an unreadable path return None instead of throwing.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        return ClipId::None;
    }
    return clips.emplace(ClipId{++lastId}, path.stem().string()).first->first;
}

void SilentAudio::PlayOneShot(ClipId clip, float volume)
{
    if (clips.contains(clip) && volume > 0) {
        oneShots.push_back(clips.at(clip));
    }
    // The 257th one-shot pushes out the oldest.
    if (oneShots.size() > REMEMBERED_ONE_SHOTS) {
        oneShots.pop_front();
    }
}

void SilentAudio::Play(int source, ClipId clip, bool loop)
{
    if (IsSource(source) && clips.contains(clip)) {
        // Starting a clip ends a pause but keeps the source's volume.
        sources[source] = {.clip = clips.at(clip), .loop = loop, .volume = sources[source].volume};
    }
}

void SilentAudio::Stop(int source)
{
    if (IsSource(source)) {
        // Loop, pause and volume stay as they were.
        sources[source].clip.clear();
    }
}

void SilentAudio::SetPaused(int source, bool paused)
{
    if (IsSource(source)) {
        sources[source].paused = paused;
    }
}

void SilentAudio::SetVolume(int source, float volume)
{
    if (IsSource(source)) {
        sources[source].volume = volume;
    }
}

} // namespace platform
