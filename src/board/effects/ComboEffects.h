#pragma once

#include "board/effects/BoardEffect.h"
#include "board/grid/Direction.h"

/// One half of a fired rocket, which flies off the screen.
class RocketBulletAnimation final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "RocketBulletAnimation";

    RocketBulletAnimation() : BoardEffect(2) { poolCount = 12; }

    void Initialize(Direction direction);

private:
    void BuildLook() override;

    Ref<Node> wrapper;
    Ref<ParticleGroup> rainbowPS;
};

class BarrelBlowAnimation final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "BarrelBlowAnimation";

    BarrelBlowAnimation() : BoardEffect(4) {}

    void Initialize();

private:
    void BuildLook() override;

    Ref<ParticleGroup> blast;
};

/// The wind-up of two combos that have joined: something grows and gathers power, then goes off.
class ChargeAnimation : public BoardEffect {
protected:
    ChargeAnimation() : BoardEffect(4) { poolCount = 1; }

    /// Makes the wrapper, with a halo, and the particles that it draws in for so long.
    void BuildCharge(float radius, float seconds, Color color);
    void StartCharging();

    Ref<Node> wrapper;
    Ref<ParticleGroup> blastPS;

private:
    Ref<ParticleGroup> drainPS;
};

class DoubleRocketInitialAnimation final : public ChargeAnimation {
public:
    static constexpr const char* TEMPLATE = "DoubleRocketInitialAnimation";

    void Initialize();

private:
    void BuildLook() override;

    Ref<SpriteRenderer> rocket1;
    Ref<SpriteRenderer> rocket2;
};

class RocketSunBurstInitialAnimation final : public ChargeAnimation {
public:
    static constexpr const char* TEMPLATE = "RocketSunBurstInitialAnimation";

    void Initialize();

private:
    void BuildLook() override;
};

/// Two barrels, as one that swells, shakes and bursts.
class BarrelShakeAnimation final : public ChargeAnimation {
public:
    static constexpr const char* TEMPLATE = "BarrelShakeAnimation";

    void Initialize();

private:
    void BuildLook() override;

    Ref<SpriteRenderer> barrel;
};
