/*
 * Checks in which order the engine runs component hooks, callbacks and routines, and when it
 * destroys what it owns. Most tests write to the log of an EmptyScene: Probe adds a line for each
 * hook, and the actions from scene.Note add a given text. A test sets up objects, plays frames
 * with Step, Frames or Advance, then compares the whole log, so a missing, repeated or misplaced
 * call fails alike. The routines After and InTurn supply the waiting work.
 */
#include "engine/EmptyScene.h"
#include "engine/input/EventTrigger.h"
#include "platform/FatalError.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Probe : public Component {
public:
    Probe(EmptyScene* scene, std::string name, int order = 0) : scene(scene), name(std::move(name)), order(order) {}

private:
    void Note(const char* hook) { scene->log.push_back(name + " " + hook); }
    void OnCreated() override { Note("created"); }
    void OnFirstFrame() override { Note("first"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }
    // The lower order updates first: in the first test b, with -1, comes before a, with 0, in both
    // Update and LateUpdate.
    int UpdateOrder() const override { return order; }

    EmptyScene* scene;
    std::string name;
    int order;
};

// The parameters are taken by value, because a coroutine keeps its own copies across a suspension,
// while a reference to a caller's temporary would dangle.
Routine After(Wait wait, Action action)
{
    co_await wait;
    action();
}

// Waits on a nested routine, so an exception thrown by first comes out of the co_await and second
// is not reached. The extra NextFrame puts second one frame after first.
Routine InTurn(Action first, Action second)
{
    co_await After(Wait::Seconds(0.5), first);
    co_await Wait::NextFrame();
    second();
}

} // namespace

TEST(Frame, RunsItsPhasesInOrder)
{
    EmptyScene scene;
    scene.canvas->Add<EventTrigger>().onPress.Subscribe(scene.canvas, scene.Note("pointer"));
    auto& a = Scenes::Root().AddChild().Add<Probe>(&scene, "a");
    // Created after a but with a lower order, so the log tells the two orderings apart: creation
    // and first-frame hooks go a, b, while updates go b, a.
    auto& b = Scenes::Root().AddChild().Add<Probe>(&scene, "b", -1);
    // The actions are queued in another order than they run, so the expected log cannot come from
    // the order of these calls.
    a.StartRoutine(After(Wait::EndOfFrame(), scene.Note("end of frame")));
    a.StartRoutine(After(Wait::NextFrame(), scene.Note("routine")));
    a.Timeline().At(0, scene.Note("tween"));
    Engine::Post(scene.Note("posted"));
    // Destroy takes effect late in the frame: b still gets its first frame, update and late
    // update, and its destroyed hook comes just before the end-of-frame routine.
    b.GetNode().Destroy();

    scene.Press({});
    EXPECT_THAT(scene.log,
                ElementsAre("a created", "b created", "pointer", "posted", "a first", "b first", "b update", "a update",
                            "tween", "routine", "b late", "a late", "b destroyed", "end of frame"));
}

TEST(Frame, LoadsScenesAtItsBoundaryAndSparesKeptRoots)
{
    EmptyScene scene;
    const Ref<Probe> old = Scenes::Root().AddChild().Add<Probe>(&scene, "old");
    const Ref<Component> kept = scene.AddActor();
    kept->GetNode().KeepAcrossScenes();
    // The listener is owned by the kept actor, so it survives the change of scene and can report
    // it.
    Scenes::OnLoaded.Subscribe(kept, [&](const std::string& name) { scene.log.push_back(name + " loaded"); });
    Scenes::Register("Next", [&](Node& root) {
        root.AddChild().Add<Probe>(&scene, "shown");
        Node& hidden = root.AddChild();
        // Switched off before the probe is added: the probe is still created with the scene, but
        // gets no first frame, update or late update.
        hidden.SetActive(false);
        hidden.Add<Probe>(&scene, "hidden");
        scene.log.emplace_back("built");
    });
    Scenes::Load("Next");
    // Drops what the setup logged, such as "old created".
    scene.TakeLog();

    scene.Step();
    EXPECT_THAT(scene.log, ElementsAre("old destroyed", "built", "shown created", "hidden created", "Next loaded",
                                       "shown first", "shown update", "shown late"));
    // A Ref turns false once its target is destroyed, so these two lines tell the replaced root
    // from the kept one.
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    scene.Step(5);
    EXPECT_LT(Time::Delta(), 0.05) << "the time that the load took is not played";
}

TEST(Lifetime, AnOwnerMayBeDestroyedFromInsideItsOwnTweenRoutineOrEvent)
{
    using Starter = std::function<void(Component&, Event<>&, Action, Action)>;
    // Each starter hands the owner's destruction to another mechanism. Where a later action is
    // given, it would run after the owner is gone and log "too late".
    const Starter starters[] = {
        [](Component& owner, Event<>&, Action now, Action later) { owner.Timeline().At(0.5, now).At(0.6, later); },
        [](Component& owner, Event<>&, Action now, Action later) { owner.StartRoutine(InTurn(now, later)); },
        [](Component& owner, Event<>& event, Action now, Action) { event.Subscribe(&owner, now); },
    };
    for (const Starter& start : starters) {
        EmptyScene scene;
        Event<> event;
        const Ref<Component> owner = scene.AddActor();
        const Action destroy = [&] {
            owner->GetNode().Destroy();
            // The node is still readable right after Destroy, since it lasts until later in the
            // frame. The line also counts the calls: a second one would add to the log or meet a
            // dead Ref.
            scene.log.push_back(owner->GetNode().Name());
        };
        start(*owner, event, destroy, scene.Note("too late"));
        // The second round raises the event and plays another second with the owner gone, to show
        // that no handler, tween or routine of it is left.
        for (int i = 0; i < 2; ++i) {
            event.Raise();
            scene.Advance(1);
        }
        EXPECT_THAT(scene.log, ElementsAre("Actor"));
        EXPECT_THROW(owner->GetNode(), std::logic_error);
    }
}

TEST(Lifetime, ExceptionsAreReportedAndTheFrameGoesOn)
{
    EmptyScene scene;
    scene.toleratesErrors = true;
    Component& actor = scene.AddActor();
    const Action fail = [] { throw std::runtime_error("broken"); };
    // A throwing step does not stop its timeline: the next step at the same time still runs. The
    // routine below does end at the throw, hence one log line but two errors.
    actor.Timeline().At(0, fail).At(0, scene.Note("next step"));
    actor.StartRoutine(InTurn(fail, scene.Note("rest of the routine")));
    scene.Advance(1);
    EXPECT_THAT(scene.log, ElementsAre("next step"));
    EXPECT_THAT(scene.TakeErrors(), ElementsAre("broken", "broken"));
}

TEST(Lifetime, AFatalErrorEndsTheRunEvenWhenAHookMeetsItAgain)
{
    class NeedsAFile : public Component {
        void OnCreated() override { throw platform::FatalError("again"); }
    };
    EmptyScene scene;
    Scenes::Register("Broken", [](Node& root) {
        root.Add<NeedsAFile>();
        throw platform::FatalError("first");
    });
    Scenes::Load("Broken");
    // Both the builder and the hook can throw, and a loaded scene's created hooks come after its
    // builder. The message that leaves Step must be the builder's, not the hook's.
    EXPECT_THAT([&] { scene.Step(); }, testing::ThrowsMessage<platform::FatalError>(testing::StrEq("first")));
}

TEST(Events, TolerateChangesAndRaisesFromTheirOwnHandlers)
{
    EmptyScene scene;
    Event<int> event;
    Object first;
    Object removed;
    Object added;
    const auto listen = [&](Object& owner, std::string name) {
        event.Subscribe(&owner, [&scene, name](int value) { scene.log.push_back(name + std::to_string(value)); });
    };
    // Traced for Raise(1): this handler drops "removed", adds "added" and raises 2, which reaches
    // "first" and "added" at once. Back in the outer raise only "first" hears 1, as "added" joined
    // after that raise had begun.
    event.Subscribe(&first, [&](int value) {
        if (value == 1) {
            event.Unsubscribe(&removed);
            listen(added, "added");
            // Subscribing the same handler for the same owner again has no effect, so "added2" is
            // logged once. The two different handlers of first both count.
            listen(added, "added");
            event.Raise(2);
        }
    });
    listen(first, "first");
    listen(removed, "removed");
    event.Raise(1);
    EXPECT_THAT(scene.log, ElementsAre("first2", "added2", "first1"));
}

TEST(Routines, WaitForTimeAndEachOtherAndEndWhenSwitchedOff)
{
    EmptyScene scene;
    Component& actor = scene.AddActor();
    actor.StartRoutine(InTurn(scene.Note("inner"), scene.Note("outer")));
    // Half a second is 30 frames of a sixtieth, so nothing may show after 29. The inner action
    // comes in frame 30 and the outer one in frame 31.
    scene.Frames(29);
    EXPECT_THAT(scene.log, IsEmpty());
    scene.Frames(1);
    EXPECT_THAT(scene.TakeLog(), ElementsAre("inner"));
    scene.Frames(1);
    EXPECT_THAT(scene.TakeLog(), ElementsAre("outer"));

    const RoutineHandle handle = actor.StartRoutine(After(Wait::NextFrame(), scene.Note("revived")));
    // Switching the actor off ends its routines for good; switching it on again does not resume
    // them.
    actor.SetActive(false);
    actor.SetActive(true);
    scene.Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(scene.log, IsEmpty());
}

TEST(RepeatingCalls, NeitherDriftNorReplayAPause)
{
    EmptyScene scene;
    int ticks = 0;
    scene.AddActor().Repeat(1, 1, [&ticks] { ++ticks; });
    // Each round plays 0.7 seconds in two uneven frames, so 1000 rounds make 700 seconds and 700
    // ticks. Restarting the interval from the frame that noticed it would lose some.
    for (int i = 0; i < 1000; ++i) {
        scene.Step(0.013);
        scene.Step(0.687);
    }
    EXPECT_EQ(ticks, 700);
    scene.Send({.type = platform::EventType::Pause});
    // Only queued, so that the frame of 3600 seconds is the one that takes in the resume. The hour
    // must add no ticks.
    scene.Host().TestWindow().Push({.type = platform::EventType::Resume});
    scene.Step(3600);
    // A repeating call is not a tween and survives this, which the last tick proves.
    KillAllTweens();
    scene.Advance(1);
    EXPECT_EQ(ticks, 701);
}
