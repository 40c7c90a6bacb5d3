#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

class Node;

/// A behaviour or a look of a node, made by `Node::Add`. The constructor only stores its arguments: the node is
/// there from `Build` on. The hooks are private and do nothing here, so an override has no base to call.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    /// A disabled component is neither updated nor drawn, and its routines end.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return running; }
    /// Shorthand for switching the whole node.
    void SetActive(bool active) const;
    /// Asks for this component alone to be removed at the end of the frame.
    void Remove();

    /// Tweens owned by this component, so their callbacks may capture `this`.
    Animator Animate();
    Animator Animate(Node& target) const { return {this, target}; }
    Animator Animate(Component& target) const { return {this, target}; }
    template <class T>
    Animator Animate(const Ref<T>& target) const
    {
        return {this, *target};
    }
    Sequence Timeline() const { return Tween::TimelineOf(this); }

    /// Runs it at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Calls `action` after `delay` and then every `period`, without drift. Time spent paused does not count.
    void Repeat(double delay, double period, Action action);
    void StopRepeating();

private:
    friend class Node;
    friend class World;

    /// Makes the component's children and fills its fields.
    virtual void Build() {}
    /// Runs once the outermost `Add`, template or scene is wholly built, on inactive nodes too.
    /// What a `Build` added comes before its builder; otherwise the order is that of creation.
    virtual void OnCreated() {}
    /// Runs once, before the first update, and waits while the node is inactive.
    virtual void OnFirstFrame() {}
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }
    /// These follow `IsActiveAndEnabled`, from just after `OnCreated`.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Everything that is being destroyed along with it is still there.
    virtual void OnDestroyed() {}
    /// Lower numbers update and late-update first; equal ones go in the order of creation.
    virtual int UpdateOrder() const { return 0; }

    void RefreshRunning();

    Node* node = nullptr;
    std::uint64_t serial = 0;
    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    bool destroyed = false;
    bool scheduled = false;
    bool hasRoutines = false;
    /// Cleared by the default hooks, so that a component without them costs nothing per frame.
    bool updates = true;
    bool lateUpdates = true;
};
