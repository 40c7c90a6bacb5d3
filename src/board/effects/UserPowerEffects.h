#pragma once

#include "board/effects/BoardEffect.h"

/// Started on its tile. It flies up beside it, winds up and shoots.
class UserPowerWand final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "UserPowerWand";
    static constexpr double HIT_TIME = 2.4;

    UserPowerWand() : BoardEffect(4) { poolCount = 1; }

    void Initialize();

private:
    void BuildLook() override;
    void Shoot(Vec2 target);

    Ref<Node> wand;
    Ref<Node> tip;
    Ref<Node> bullet;
    Ref<ParticleGroup> tipPS;
    Ref<ParticleGroup> bulletBlow;
};

/// Started anywhere in its row. It sweeps in from the left and comes back.
class UserPowerBoomerang final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "UserPowerBoomerang";

    UserPowerBoomerang() : BoardEffect(3) { poolCount = 1; }

    void Initialize();

private:
    void BuildLook() override;

    Ref<Node> boomerang;
    Ref<ParticleGroup> wake;
};

/// Started where it will land. It drops from above the screen, bounces and rolls off.
class UserPowerBowlingBall final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "UserPowerBowlingBall";

    UserPowerBowlingBall() : BoardEffect(4) { poolCount = 1; }

    void Initialize();

private:
    void BuildLook() override;

    Ref<SpriteRenderer> ball;
    Ref<Trail> trail;
    Ref<ParticleGroup> blowPS;
};
