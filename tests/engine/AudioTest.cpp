/*
 * Plays sounds through one source and compares its state with what the silent device has noted for
 * it. The device plays nothing, so the end of a clip has to come from the time the stage advances.
 */
#include "engine/audio/Audio.h"

#include "engine/Stage.h"

#include <gtest/gtest.h>

class Audio : public testing::Test {
protected:
    Stage stage{Stage::Mode::Headless};
    AudioSource& source = stage.canvas->Add<AudioSource>(1);
    // Refers to the device's own record for the number given to the source above, so it follows
    // later changes.
    const platform::SilentAudio::Source& voice = stage.host.TestAudio().sources[1];
    Sound sound{"music/SPIN_WHEEL"};
};

TEST_F(Audio, AClipEndsOnTimeWithoutADeviceAndPausesDoNotCount)
{
    source.Play(sound);
    stage.Advance(sound.Seconds() - 0.1);
    source.Pause();
    EXPECT_TRUE(voice.paused && !source.IsPlaying());
    stage.Advance(1);
    source.Resume();
    EXPECT_TRUE(!voice.paused && source.IsPlaying());
    // The clip had 0.1 s left when paused. The second spent paused does not count, and 0.2 s more
    // runs past the end.
    stage.Advance(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ALoopPlaysUntilItsSourceIsDisabled)
{
    source.Play(sound, true);
    stage.Advance(sound.Seconds() + 1);
    EXPECT_TRUE(source.IsPlaying() && voice.loop);
    source.SetEnabled(false);
    // A one-shot on a disabled source must not reach the device either.
    source.PlayOneShot(sound);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(voice.clip, "");
    EXPECT_TRUE(stage.host.TestAudio().oneShots.empty());
}

TEST_F(Audio, AnUnknownSoundIsReportedAndSilent)
{
    source.Play(Sound("fx/NO_SUCH_THING"));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(stage.errors.size(), 1u);
}
