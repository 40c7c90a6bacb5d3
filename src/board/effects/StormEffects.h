#pragma once

#include "board/effects/BoardEffect.h"
#include "board/objects/StormType.h"
#include "core/types/ObjectType.h"

class Line;

/// The star of a storm, which charges up and bursts.
class StormInitialAnimation final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "StormInitialAnimation";

    StormInitialAnimation() : BoardEffect(5) { poolCount = 2; }

    void Initialize(ObjectType stormObjectType, StormType stormType);

private:
    void BuildLook() override;
    void PlayNormal(Color color, float amount);
    void PlayBig(Color color, float amount);

    Ref<Node> wrapper;
    Ref<SpriteRenderer> darkness;
    Ref<SpriteRenderer> halo;
    Ref<SpriteRenderer> rays;
    Ref<SpriteRenderer> star;
    Ref<ParticleGroup> charge;
    Ref<ParticleGroup> bigCharge;
    Ref<ParticleGroup> blow;
    Ref<ParticleGroup> bigBlow;
};

/// The lightning that a storm sends to one block.
class DrainLine final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "DrainLine";
    static constexpr float REACH_TIME = 0.35f;

    DrainLine() : BoardEffect(3.7f) { poolCount = 20; }

    /// It sets off after `delay`. A block that is going to break crackles until then, and ends in a burst.
    void Initialize(Vec2 target, float delay, ObjectType stormObjectType, bool breaksBlock);

private:
    void BuildLook() override;
    void Stretch(float tail, float head);

    Vec2 start;
    Vec2 end;
    std::array<Ref<Line>, 2> lines;
    Ref<ParticleGroup> dotsPS;
    Ref<ParticleGroup> electricPS;
    Ref<ParticleGroup> blowPS;
};
