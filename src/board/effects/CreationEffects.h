#pragma once

#include "board/effects/BoardEffect.h"

/// The flourish with which a combo appears.
class CreationParticles : public BoardEffect {
public:
    void Initialize();

protected:
    explicit CreationParticles(float size) : BoardEffect(1.5f), size(size) {}

    void BuildLook() override;

    Ref<ParticleGroup> particles;

private:
    float size;
};

/// For a combo made from a group.
class ComboItemCreationParticles final : public CreationParticles {
public:
    static constexpr const char* TEMPLATE = "ComboItemCreationParticles";

    ComboItemCreationParticles() : CreationParticles(2.8f) {}
};

/// For a combo made from a move left over.
class MovesItemCreationParticles final : public CreationParticles {
public:
    static constexpr const char* TEMPLATE = "MovesItemCreationParticles";

    MovesItemCreationParticles() : CreationParticles(2.2f) {}
};

class BoosterCreationParticles final : public CreationParticles {
public:
    static constexpr const char* TEMPLATE = "BoosterCreationParticles";

    BoosterCreationParticles() : CreationParticles(4) {}

    void Initialize(bool adBooster);

private:
    void BuildLook() override;

    Ref<ParticleGroup> streaks;
};

/// A move left over at a win, on its way from the counter to a block.
class MovesTrail final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "MovesTrail";
    static constexpr double FLIGHT_TIME = 0.5;

    MovesTrail() : BoardEffect(1.5f) {}

    void Initialize(Vec2 target);

private:
    void BuildLook() override;

    Ref<Node> head;
    Ref<Trail> trail;
    Ref<ParticleGroup> wake;
    Ref<ParticleGroup> blowPS;
};

/// The light behind a combo that touches another. It stays until it is told to die.
class MultiComboGlowAnimation final : public BoardEffect {
public:
    static constexpr const char* TEMPLATE = "MultiComboGlowAnimation";

    MultiComboGlowAnimation() : BoardEffect(std::numeric_limits<float>::infinity()) {}

    void Initialize(BoardObject& combo);
    void Die();

private:
    void BuildLook() override;
    void ScaleTo(float scale);

    Ref<Node> wrapper;
};
