/*
 * Checks the values and callbacks of tweens and timelines at chosen moments. Each test starts
 * animations on one actor, plays frames of a known length and compares the node's state or the
 * scene's log with the expected result. Handles are also used from inside callbacks and after
 * their tween was killed.
 */
#include "engine/EmptyScene.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The order of the members matters: the actor comes from the scene and the node from the actor.
struct Tweens : testing::Test {
    EmptyScene scene;
    Component& actor = scene.AddActor();
    Node& node = actor.GetNode();
};

} // namespace

TEST_F(Tweens, ReadTheirStartValueWhenTheyStart)
{
    actor.Animate().MoveX(10, 1).Delayed(1);
    // Set during the delay, so the tween must run from 6 and not from the position at its
    // creation: 6 + 0.75 * 4 = 9. It also goes on while the node is inactive.
    node.SetPosition({6, 3});
    node.SetActive(false);
    scene.Advance(1.5);
    EXPECT_NEAR(node.Position().x, 9, 1e-4) << "out-quad is three quarters of the way at half time";
    EXPECT_EQ(node.Position().y, 3);
}

TEST_F(Tweens, EndAtTheCurvesLastValueRatherThanTheTarget)
{
    const Curve bump = Curve::Through({{0, 0}, {0.5f, 0.2f}, {1, 0}});
    // Relative makes the target 1 + 1 = 2. Halfway through the second loop the curve gives 0.2, so
    // the scale is 1.2. The curve ends at 0, so completion gives 1, not 2.
    actor.Animate().ScaleX(1, 1).Relative().Eased(bump).Looped(2);
    scene.Advance(1.5);
    EXPECT_NEAR(node.Scale().x, 1.2, 1e-4);
    CompleteTweens(&node);
    EXPECT_EQ(node.Scale(), Vec2(1, 1));
}

TEST_F(Tweens, RotateTheShortWayOrByFullTurns)
{
    node.SetRotation(-10);
    actor.Timeline()
        .Then(actor.Animate().Rotate(30, 1).Eased(Ease::Linear))
        .Then(actor.Animate().Turn(-720, 1).Eased(Ease::Linear));
    scene.Advance(0.5);
    // From -10 to 30 the short way is 40 degrees, so half of it ends at 10.
    EXPECT_NEAR(node.Rotation(), 10, 1e-2);
    scene.Advance(0.75);
    // A quarter of the turn is -180 degrees: 30 - 180 = -150, which reads back as 210.
    EXPECT_NEAR(node.Rotation(), 210, 1e-2);
}

TEST_F(Tweens, TimelinesFireAllThatALongFramePassedInOrder)
{
    actor.Timeline()
        .At(0.2, scene.Note("c"))
        .At(0, scene.Note("a"))
        .At(0.2, scene.Note("d"))
        .At(-1, scene.Note("b"))
        .Looped(2)
        .OnComplete(scene.Note("end"));
    // One loop lasts 0.2, so a frame of 0.3 plays the first loop and 0.1 of the second. The step
    // at -1 fires as if at 0, after "a", and steps at equal times keep the order in which they
    // were added.
    scene.Step(0.3);
    EXPECT_THAT(scene.TakeLog(), ElementsAre("a", "b", "c", "d", "a", "b"));
    scene.Step(0.3);
    EXPECT_THAT(scene.TakeLog(), ElementsAre("c", "d", "end"));
}

TEST_F(Tweens, ATimelineMayBeCompletedKilledOrRestartedFromItsOwnCallback)
{
    // Complete(true) runs the remaining steps and the end callback before it returns;
    // Complete(false) runs only the end callback. After Kill, or Restart with Pause, nothing else
    // may run, not even the step at the same time.
    const std::pair<std::function<void(Sequence)>, std::vector<std::string>> cases[] = {
        {[](Sequence self) { self.Complete(true); }, {"same time", "later", "end", "returned"}},
        {[](Sequence self) { self.Complete(false); }, {"end", "returned"}},
        {[](Sequence self) { self.Kill(); }, {"returned"}},
        {[](Sequence self) { self.Restart().Pause(); }, {"returned"}},
    };
    for (const auto& [interrupt, expected] : cases) {
        const Sequence timeline = actor.Timeline().OnComplete(scene.Note("end"));
        timeline.At(0.1, [&, interrupt = interrupt] {
            interrupt(timeline);
            scene.log.emplace_back("returned");
        });
        timeline.At(0.1, scene.Note("same time")).At(0.5, scene.Note("later"));
        scene.Advance(1);
        EXPECT_EQ(scene.TakeLog(), expected);
    }
}

TEST_F(Tweens, MayBeCompletedFromTheirOwnUpdate)
{
    const Tween tween = actor.Animate().MoveX(4, 1).OnComplete(scene.Note("end"));
    tween.OnUpdate([&] {
        // Passes 2 before the half second is over. Completing here must jump to 4 and run the end
        // callback just once.
        if (node.Position().x > 2) {
            tween.Complete(true);
        }
    });
    scene.Advance(0.5);
    EXPECT_EQ(node.Position().x, 4);
    EXPECT_THAT(scene.log, ElementsAre("end"));
}

TEST_F(Tweens, TimelinesCanBeWarpedSpedUpAndReplayed)
{
    const Sequence timeline = actor.Timeline().At(0.75, scene.Note("mark")).At(0, actor.Animate().MoveX(4, 1));
    // At double speed the timeline of one second takes 30 frames. Out-quad reaches 0.75 at half
    // time, in frame 15, so the mark is absent after 14 frames and present after 16. Kept lets the
    // finished timeline be restarted.
    timeline.Eased(Ease::OutQuad).SetTimeScale(2).Kept();
    scene.Frames(14);
    EXPECT_THAT(scene.log, IsEmpty());
    scene.Frames(2);
    EXPECT_THAT(scene.log, ElementsAre("mark"));
    scene.Advance(1);
    EXPECT_EQ(node.Position().x, 4);

    timeline.Restart();
    // Restart puts the start value back at once, before any frame is played.
    EXPECT_EQ(node.Position().x, 0);
    scene.Advance(1);
    EXPECT_THAT(scene.log, ElementsAre("mark", "mark"));
}

TEST_F(Tweens, KillingAllRunsNoCallbackAndSparesThePaused)
{
    const Sequence paused = actor.Timeline().At(0, scene.Note("paused")).Pause();
    const Tween running = actor.Animate().Scale(2, 1).OnComplete(scene.Note("running"));
    KillAllTweens();
    // The handle outlives its killed tween, and calls on it do nothing: the scale stays 1 and
    // "running" is not logged.
    running.Restart().Complete(true);
    paused.Play();
    scene.Advance(2);
    EXPECT_THAT(scene.log, ElementsAre("paused"));
    EXPECT_EQ(node.Scale().x, 1);
}

TEST_F(Tweens, ATimelineOutlivesTheTargetOfOneOfItsSteps)
{
    Node& target = Scenes::Root().AddChild();
    actor.Timeline()
        .Then(actor.Animate(target).Move({1, 1}, 1).OnComplete(scene.Note("arrived")))
        .Then(scene.Note("after"));
    scene.Advance(0.5);
    // The tween ends with its target and its "arrived" is dropped, but the timeline belongs to the
    // actor and goes on to the next step.
    target.Destroy();
    scene.Advance(1);
    EXPECT_THAT(scene.log, ElementsAre("after"));
}
