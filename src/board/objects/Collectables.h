#pragma once

#include "board/objects/Obstacle.h"

class BirdEyes;
class ParticleGroup;

/// Ignores every hit, and is collected when it lands on the lowest tile of its column.
class BoardObject_Bird final : public BoardObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::BIRD;

    BoardObject_Bird() : BoardObject(KIND) {}

    void Initialize(ObjectType type) override;

private:
    void BuildLook() override;
    void OnMoveCompleted() override;

    Ref<BirdEyes> eyes;
};

/// Gives up a ring for every hit, and never leaves the board.
class BoardObject_Cauldron final : public BoardObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::CAULDRON;

    BoardObject_Cauldron() : BoardObject(KIND) {}

    void OnNeighbourCleared(BlockColor color) override;

private:
    void BuildLook() override;
    void OnHit(HitType hitType, int hitID) override;

    Ref<ParticleGroup> circlesPS;
};

/// Opens at the first hit and hatches at the second.
class BoardObject_Egg final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::EGG;

    BoardObject_Egg() : Obstacle(KIND) {}

private:
    void TakeDamage() override;
};
