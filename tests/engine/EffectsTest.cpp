/*
 * Runs particles, rigs, trails and lines for set times and checks their state and what reaches the
 * recorded screen. Fountain and Arm supply small effects whose counts and positions can be worked
 * out by hand. Screen positions are in pixels with y pointing down, and a node at the origin
 * appears at (540, 960).
 */
#include "engine/Stage.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rig.h"
#include "engine/effects/Trail.h"

#include <gtest/gtest.h>

namespace {

// Emits 5 at once, 3 at 0.25 s and 20 * 0.5 = 10 over its duration, 18 in all. The last is gone by
// 0.5 + 1 = 1.5 s.
Emitter Fountain()
{
    return {.sprites = {"fx/dot"},
            .duration = 0.5f,
            .rate = 20,
            .bursts = {{0, 5}, {0.25f, 3}},
            .lifetime = 1,
            .speed = {50, 200},
            .size = 20};
}

// Only the hand has a sprite, 200 out from the shoulder, so the drawn bounds show what the
// shoulder's rotation and alpha do to its child. The two Blink keys at 0.5 make the alpha jump
// with no fade between.
RigData Arm()
{
    using enum RigData::Channel;
    return {.bones = {{.name = "Shoulder"},
                      {.name = "Hand", .parent = "Shoulder", .sprite = "fx/dot", .position = {200, 0}}},
            .clips = {{"Raise", 1, {{"Shoulder", Rotation, {{0, 0}, {1, 90, Ease::Linear}}}}},
                      {"Blink", 1, {{"Shoulder", Alpha, {{0.5f, 1}, {0.5f, 0}}}}}}};
}

} // namespace

TEST(Particles, ComeFromBurstsAndRateAndDieOnTime)
{
    Stage stage;
    ParticleSystem& system = stage.Place<ParticleSystem>({}, {}, Fountain());
    system.Play();
    stage.Advance();
    EXPECT_EQ(system.Particles().size(), 5u);
    stage.Advance(0.8);
    // Emission is over by now and no particle is a second old, so all 18 are alive.
    EXPECT_NEAR(system.Particles().size(), 5 + 3 + 10, 1);
    EXPECT_EQ(stage.screen->calls.size(), 1u);
    stage.Advance(0.8);
    EXPECT_TRUE(system.Particles().empty());
}

TEST(Particles, PlayForTheSameTimeHeadlessAndLeaveTheRulesAlone)
{
    for (const Stage::Mode mode : {Stage::Mode::Recorded, Stage::Mode::Headless}) {
        Stage stage(mode);
        // A copy of the shared generator. Both must give the same next number at the end, which
        // proves that the particles drew nothing from it.
        Random rules = Random::Rules();
        ParticleSystem& system = stage.Place<ParticleSystem>({}, {}, Fountain());
        system.Play();
        stage.Advance(1.4);
        EXPECT_TRUE(system.IsPlaying());
        // Headless creates no particles but plays for as long, so whatever waits for the effect
        // takes the same time in both modes.
        EXPECT_EQ(system.Particles().empty(), mode == Stage::Mode::Headless);
        stage.Advance(0.2);
        EXPECT_FALSE(system.IsPlaying());

        system.emitter.loops = true;
        system.Play();
        stage.Advance(3);
        system.Stop();
        // Stop lets living particles finish, so the system still plays; disabling it ends
        // everything at once.
        EXPECT_TRUE(system.IsPlaying());
        system.SetActive(false);
        EXPECT_FALSE(system.IsPlaying() || !system.Particles().empty());
        EXPECT_EQ(Random::Rules().Next(), rules.Next());
    }
}

TEST(Particles, WithOneSeedScatterAlikeWhateverTheirLooks)
{
    Stage stage;
    ParticleSystem& debris = stage.Place<ParticleSystem>({}, {}, Fountain());
    ParticleSystem& shadows = stage.Place<ParticleSystem>({}, {}, Fountain());
    // Picking from two colours must not shift the random numbers that place the particles.
    debris.emitter.colors = {Color::White(), Color::Black()};
    for (ParticleSystem* system : {&debris, &shadows}) {
        system->SetSeed(7);
        system->Play();
    }
    stage.Advance(0.4);
    const auto position = &ParticleSystem::Particle::position;
    EXPECT_TRUE(std::ranges::equal(debris.Particles(), shadows.Particles(), {}, position, position));
    // Guards the comparison above, which would also hold if nothing scattered.
    EXPECT_NE(debris.Particles()[0].position, debris.Particles()[1].position);
}

TEST(Rigs, CarryTheirChildrenAndHoldTheLastPose)
{
    Stage stage;
    Rig& rig = stage.Place<Rig>({}, {}, Arm());
    rig.timeScale = 2;
    rig.Play("Raise");
    stage.Advance(0.25);
    // At double speed, 0.25 s is half of the clip, or 45 degrees, which lifts the hand by 200 *
    // sqrt(0.5).
    EXPECT_NEAR(stage.screen->Bounds().Centre().y, 960 - 200 * std::sqrt(0.5), 0.5);
    stage.Advance(1);
    EXPECT_FALSE(rig.IsPlaying());
    EXPECT_LT(glm::distance(stage.screen->Bounds().Centre(), Vec2(540, 760)), 0.5);
}

TEST(Rigs, QueueLoopAndJump)
{
    Stage stage;
    Rig& rig = stage.Place<Rig>({}, {}, Arm());
    rig.Play("Raise");
    rig.Queue("Blink", true);
    // Raise takes the first second, so this is 0.45 into Blink, just before the jump. The next
    // check, at 0.55, finds the hand hidden, and the last one is 0.05 into the second loop.
    stage.Advance(1.45);
    EXPECT_EQ(rig.CurrentClip(), "Blink");
    EXPECT_FALSE(stage.screen->calls.empty());
    stage.Advance(0.1);
    EXPECT_TRUE(stage.screen->calls.empty());
    stage.Advance(0.5);
    EXPECT_FALSE(stage.screen->calls.empty());
}

TEST(Rigs, RefuseUnknownNames)
{
    Stage stage;
    Rig& rig = stage.Place<Rig>({}, {}, Arm());
    EXPECT_THROW(rig.Play("Wave"), std::invalid_argument);
    // A bone that is its own parent, and below it a track for a bone that does not exist, are
    // refused as the data is set, before anything plays.
    EXPECT_THROW(rig.SetData({.bones = {{.name = "Loop", .parent = "Loop"}}}), std::invalid_argument);
    EXPECT_THROW(rig.SetData({.clips = {{"Clip", 1, {{"Nobody"}}}}}), std::invalid_argument);
}

TEST(Trails, FollowTheirNodeAndFadeAway)
{
    Stage stage;
    Trail& trail = stage.Place<Trail>({}, {}, "fx/trail", 40.0f, 0.25f);
    for (int frame = 1; frame <= 40; ++frame) {
        trail.GetNode().SetAnchoredPosition({frame * 10, 0});
        stage.Advance();
    }
    EXPECT_NEAR(stage.screen->Bounds().max.x, 940, 0.5);
    // 150 is the way covered in 15 frames, or 0.25 s at 60 frames a second; the tolerance is about
    // one frame's step.
    EXPECT_NEAR(stage.screen->Bounds().Size().x, 150, 11);
    stage.Advance(0.3);
    EXPECT_TRUE(stage.screen->calls.empty());
}

TEST(Lines, EndAtTheirPointsHoweverTheyScroll)
{
    Stage stage;
    Line& line = stage.Place<Line>({}, {}, "fx/beam", 0.25f);
    line.to = {0, 4};
    for (const float scroll : {0.0f, 0.3f, -7.9f}) {
        line.scroll = scroll;
        stage.Advance();
        // The line's 4 units cover 768 pixels, 192 to the unit, so its width of 0.25 is 48.
        // Scrolling either way must not move its ends.
        EXPECT_EQ(stage.screen->Bounds().min, Vec2(516, 192));
        EXPECT_EQ(stage.screen->Bounds().max, Vec2(564, 960));
    }
}
