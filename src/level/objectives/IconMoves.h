#pragma once

#include "core/pools/ObjectPool.h"
#include "core/types/GameObjectiveType.h"
#include "core/types/ObjectType.h"
#include "engine/Core.h"
#include "engine/draw/Sprite.h"

class BoardObject_Clock;
class ObjectMover;
class ObjectScaler;
class ParticleSystem;
class SpriteRenderer;

/// A collected thing on its way to whatever counts it. It starts from where it was spawned.
class IconMove : public PoolableObject {
protected:
    void Build() override;
    /// Shows the picture one block wide, at rest.
    void Begin(Sprite sprite);
    /// Sinks by `offset` while it waits its turn, then swoops to the target.
    void DipAndSwoop(Vec2 offset, float delay, Vec2 control, Vec2 target, float swoopTime, Action onSwoop);
    void ScaleTo(float scale, float time, float delay = 0);

    Ref<Node> wrapper;
    Ref<ObjectMover> mover;

private:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ObjectScaler> scaler;
};

enum class ObjectiveIconMoveType { INSTANT, FLY_WITH_PARTICLES, SCALE };

/// Flies to its objective in the panel, whose counter goes down when it arrives.
class ObjectiveIconMove : public IconMove {
public:
    void Initialize(GameObjectiveType type, Vec2 target, ObjectType additionalObjectType);

private:
    void Build() override;
    void Update() override;
    /// These return the time of arrival.
    double FlyLikeBlock(Vec2 target);
    double FlyLikeRing(Vec2 target);
    double FlyLikeBird(Vec2 target);
    void DespawnAndPlayAnimation();

    /// Spreads the arrivals of blocks that were cleared together. Every icon in flight wears it down.
    static inline PerRun<float> dynamicDelay;

    GameObjectiveType objectiveType{};
    Ref<ParticleSystem> followPS;
};

/// Flies a cleared block to the clock of its colour.
class BoardIconMove : public IconMove {
public:
    /// Returns the seconds until it arrives.
    float Initialize(BoardObject_Clock& clock, Vec2 targetPosition, ObjectType objectType);
};
