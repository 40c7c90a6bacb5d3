#pragma once

#include "core/pools/GamePool.h"
#include "engine/Engine.h"

class BoardObject;
class ParticleGroup;
class SpriteRenderer;
class Trail;

/// A pooled object that returns to its pool when its time is up.
class TimedEffect : public PoolableObject {
public:
    explicit TimedEffect(float lifetime) : lifetime(lifetime) {}

    void OnSpawned() override { timeLeft = lifetime; }

protected:
    void DespawnIn(float seconds) { timeLeft = seconds; }
    virtual void OnTimeUp() {}

private:
    void Update() final;

    const float lifetime;
    float timeLeft = 0;
};

/// A show on the board, measured in tiles. It never changes the game, so a headless run neither builds nor plays it.
class BoardEffect : public TimedEffect {
public:
    using TimedEffect::TimedEffect;

    /// Stays with the object for as long as that lives.
    void Follow(BoardObject& object);
    void OnDespawned() override;

protected:
    virtual void BuildLook() = 0;

    /// The share of its particles that an effect emits now: half while a storm keeps the board busy.
    static float Amount();
    /// A ribbon of light behind a node.
    static Trail& AddTrail(Node& parent, float width, float time, Color color);

private:
    void Build() final;
    void LateUpdate() final;

    Ref<BoardObject> followed;
};

/// Takes an effect from the pool, puts it there and starts it. Null in a headless run.
template <class T, class... Args>
T* ShowEffect(Vec2 position, Args&&... args)
{
    T* effect = Engine::Draws() ? GamePool::Instance->Spawn<T>(T::TEMPLATE, position).Get() : nullptr;
    if (effect) {
        effect->Initialize(std::forward<Args>(args)...);
    }
    return effect;
}
