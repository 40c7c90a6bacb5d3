/*
 * Plays effects, songs and dialog music through three separate sources, which have to exist before
 * `Initialize` applies the stored settings to them. An effect passes through `Play`, which may
 * refuse it, into `fxQueue`, and `LateUpdate` plays the queue and empties it. A song change runs
 * through `StopMusic`, whose callback starts the next song once the old one has faded. The two
 * enabled flags mirror the stored preferences, so that playing an effect or starting a song needs
 * no lookup.
 */
#include "core/audio/AudioManager.h"

#include "core/util/RegisterInstance.h"
#include "platform/Host.h"

namespace {

using enum FxType;

enum Channel { MUSIC_CHANNEL, FX_CHANNEL, DIALOG_MUSIC_CHANNEL };

// An inclusive range of effects and the least time in seconds between two accepted requests for
// the same effect. The ranges compare enum values, so moving an entry within `FxType` can change
// which effects are covered.
struct Throttle {
    FxType first;
    FxType last;
    double gap;
};

constexpr Throttle THROTTLES[] = {
    {BLOCK_BREAK, BLOCK_BREAK, 0.1},
    {BLOCK_BREAK_PLAYER, BLOCK_BREAK_PLAYER, 0.05},
    {GAME_BIRD_EXPLOSION, GAME_BIRD_EXPLOSION, 0.1},
    {GAME_BOX_EXPLOSION, GAME_TREE_EXPLOSION, 0.1},
    {GAME_ICE_EXPLOSION, GAME_CAULDRON_FLY, 0.1},
    {QUICKSAND_EXPLOSION, EGG_RACK_EXPLOSION, 0.1},
    {BEACHBALL_EXPLOSION, EGG_BIRD_JUMP, 0.1},
    {CHAINS_BREAK, SLIME_BREAK, 0.1},
    {TICK_CLOCK, TICK_CLOCK, 0.04},
    {TV_ON, ICE_BOX_CRACK, 0.1},
};

// The first matching range wins. An unlisted effect gets 0, which leaves only the limit of one
// request per frame in `FRAME` mode.
double GetFxTypeDelay(FxType type)
{
    for (const Throttle& throttle : THROTTLES) {
        if (type >= throttle.first && type <= throttle.last) {
            return throttle.gap;
        }
    }
    return 0;
}

bool IsBlockingFxType(FxType type)
{
    constexpr FxType LOUD[] = {GAME_ROCKET,        GAME_BARREL,         GAME_COMBO_JOIN,    GAME_BOX_EXPLOSION,
                               GAME_EGG_EXPLOSION, GAME_TREE_EXPLOSION, GAME_ICE_EXPLOSION, GAME_CAULDRON_FLY};
    const bool isCombo = type >= GAME_ROCKETBARREL_CHARGING && type <= GAME_STARNORMAL_EXPLOSION;
    return isCombo || std::ranges::count(LOUD, type) > 0;
}

/// Values that are no effect share the slot of `NONE`, which never plays.
std::size_t SlotOf(FxType type)
{
    const auto slot = static_cast<std::size_t>(type);
    return slot < FX_TYPE_COUNT ? slot : 0;
}

platform::Preferences& Preferences()
{
    return *platform::Current().preferences;
}

} // namespace

void AudioManager::Initialize()
{
    soundEnabled = SoundEnabled();
    musicEnabled = MusicEnabled();
    fxAudioSource->SetEnabled(soundEnabled);
    musicAudioSource->SetEnabled(musicEnabled);
    dialogMusicAudioSource->SetEnabled(musicEnabled);
}

bool AudioManager::MusicEnabled() const
{
    // The default of 1 means that music is on until the player has made a choice.
    return Preferences().GetInt(MUSIC_ENABLED_KEY, 1) == 1;
}

void AudioManager::SetMusicEnabled(bool value)
{
    musicEnabled = value;
    Preferences().SetInt(MUSIC_ENABLED_KEY, value);
    musicAudioSource->SetEnabled(value);
    dialogMusicAudioSource->SetEnabled(value);
    // `StartNextSong` stores the song even while music is off, so there is one to start here.
    // After a completed `StopMusic` with no follow-up, `song` is empty and nothing starts.
    if (value && song) {
        musicAudioSource->Play(song, true);
    }
}

bool AudioManager::SoundEnabled() const
{
    return Preferences().GetInt(SOUND_ENABLED_KEY, 1) == 1;
}

void AudioManager::SetSoundEnabled(bool value)
{
    soundEnabled = value;
    Preferences().SetInt(SOUND_ENABLED_KEY, value);
    fxAudioSource->SetEnabled(value);
}

void AudioManager::Play(FxType fxType, FxPlayMode mode, float volume)
{
    if (!soundEnabled) {
        return;
    }
    const Sound clip = library.GetClip(fxType);
    // An empty clip, as `NONE` gives, is dropped before it can touch the request times.
    if (!clip || !Accepts(fxType, mode, clip)) {
        return;
    }
    // Refused requests leave the time alone, so a steady stream still gets through. With a gap of
    // 0.1, requests at 0, 0.06 and 0.12 seconds play the first and the third.
    lastRequests[SlotOf(fxType)] = {Time::Now(), Time::Frame()};
    if (IsBlockingFxType(fxType)) {
        // A loud clip of 1.5 seconds accepted at 10.0 mutes block breaks up to and including 11.5.
        fxMutesIn = Time::Now() + clip.Seconds();
    }
    fxQueue.push_back({clip, fxType, volume});
}

void AudioManager::PlayMusic()
{
    StopMusic([this] { StartNextSong(); });
}

void AudioManager::StopMusic(Action onComplete, bool immediate)
{
    // `song` is cleared before the callback runs, because `StartNextSong` assigns the new one
    // there. The other order would wipe it.
    const auto unload = [this, onComplete = std::move(onComplete)] {
        musicAudioSource->Stop();
        song = {};
        if (onComplete) {
            onComplete();
        }
    };
    if (musicAudioSource->IsPlaying()) {
        FadeTo(*musicAudioSource, 0, immediate ? 0.2 : 1).OnComplete(unload);
    } else {
        // A fade still attached to the silent source would otherwise go on changing the volume
        // under the next song.
        KillTweens(musicAudioSource);
        unload();
    }
}

void AudioManager::PauseMusic()
{
    FadeTo(*musicAudioSource, 0, 0.8);
}

void AudioManager::ResumeMusic()
{
    FadeTo(*musicAudioSource, 1, 0.3);
}

void AudioManager::SetDialogMusic(DialogMusicType type)
{
    dialogMusic = AudioLibrary::GetDialogMusic(type);
}

void AudioManager::ToggleDialogMusic(bool on)
{
    if (!on) {
        FadeTo(*dialogMusicAudioSource, 0, 1).OnComplete([this] { dialogMusicAudioSource->Stop(); });
    } else if (musicEnabled && dialogMusic) {
        // Removes the fade of an earlier switch-off, which would stop the music again on
        // completion. The volume is reset because that fade may have lowered it.
        KillTweens(dialogMusicAudioSource);
        dialogMusicAudioSource->SetVolume(1);
        dialogMusicAudioSource->Play(dialogMusic, true);
    }
}

void AudioManager::Build()
{
    musicAudioSource = GetNode().Add<AudioSource>(MUSIC_CHANNEL);
    fxAudioSource = GetNode().Add<AudioSource>(FX_CHANNEL);
    dialogMusicAudioSource = GetNode().Add<AudioSource>(DIALOG_MUSIC_CHANNEL);
}

void AudioManager::OnCreated()
{
    RegisterInstance(this, SecondInstance::IS_DESTROYED);
}

void AudioManager::LateUpdate()
{
    for (const FxRequest& request : fxQueue) {
        // Checked here and not in `Play`, so a loud effect requested later in the same frame still
        // drowns a block break queued before it. `BLOCK_BREAK_PLAYER` is not muted.
        if (request.type != BLOCK_BREAK || fxMutesIn < Time::Now()) {
            fxAudioSource->PlayOneShot(request.clip, request.volume);
        }
    }
    fxQueue.clear();
}

bool AudioManager::Accepts(FxType fxType, FxPlayMode mode, const Sound& clip) const
{
    const LastRequest& last = lastRequests[SlotOf(fxType)];
    // The initial time lies so far in the past that the first request for an effect passes in
    // either limited mode.
    const double since = Time::Now() - last.time;
    switch (mode) {
    case FxPlayMode::FRAME: return last.frame != Time::Frame() && since >= GetFxTypeDelay(fxType);
    case FxPlayMode::SINGLE: return since >= clip.Seconds();
    default: return true;
    }
}

void AudioManager::StartNextSong()
{
    // The index moves before it is used: from its initial 0 the first call picks `SONG2`, and
    // after `SONG4` it wraps, (3 + 1) % 4 = 0, to `SONG1`.
    currentMusicIndex = (currentMusicIndex + 1) % AudioLibrary::SONG_NAMES.size();
    song = Sound(AudioLibrary::SONG_NAMES[currentMusicIndex]);
    musicAudioSource->SetVolume(1);
    if (musicEnabled) {
        musicAudioSource->Play(song, true);
    }
}

Tween AudioManager::FadeTo(AudioSource& source, float volume, double seconds)
{
    // Two fades on one source would pull its volume in different directions.
    KillTweens(&source);
    return Animate(source).Volume(volume, seconds);
}
