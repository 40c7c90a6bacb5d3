#pragma once

#include "board/objects/Obstacle.h"

class ParticleGroup;

/// Plain, of one colour, or with one or two locks that come off first.
class BoardObject_Box final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::BOX;

    BoardObject_Box() : Obstacle(KIND) {}

private:
    bool IsHurtBy(BlockColor color) const override;
    void TakeDamage() override;
};

/// Only groups of its own colour hurt it.
class BoardObject_Tree final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::TREE;

    BoardObject_Tree() : Obstacle(KIND) {}

private:
    bool IsHurtBy(BlockColor color) const override;
};

/// Cracks twice before it breaks.
class BoardObject_Ice final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::ICE;

    BoardObject_Ice() : Obstacle(KIND) {}

private:
    void TakeDamage() override;
};

/// Spreads after every move that breaks none of it.
class BoardObject_Quicksand final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::QUICKSAND;

    BoardObject_Quicksand() : Obstacle(KIND) {}

    void PlayCreationParticles();

private:
    void BuildLook() override;
    void TakeDamage() override;

    Ref<ParticleGroup> creationParticles;
};

/// A bottle that falls, and then the slime from it, which sticks where it is.
class BoardObject_Slime final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::SLIME;

    BoardObject_Slime() : Obstacle(KIND) {}

    void Initialize(ObjectType type) override;
    bool IsImmovable() const override { return Type() == ObjectType::OBJECT_POISON_SLIME; }

private:
    void TakeDamage() override;
};

/// The first hit lights it, and the second must come before the end of the next move.
class BoardObject_Lightbulb final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::LIGHTBULB;

    BoardObject_Lightbulb() : Obstacle(KIND) {}

    /// True if it went out.
    bool EndMove();

private:
    void OnSpawn() override { justActivated = false; }
    void TakeDamage() override;

    bool justActivated = false;
};

/// A hit switches it on; televisions that touch break together once all of them are on.
class BoardObject_TV final : public Obstacle {
public:
    static constexpr ObjectKind KIND = ObjectKind::TV;

    BoardObject_TV() : Obstacle(KIND) {}

    /// It always starts switched off.
    void Initialize(ObjectType type) override;
    bool IsOn() const { return Type() != ObjectType::OBJECT_TV; }

    int tvGroupID = 0;

private:
    void BuildLook() override;
    void TakeDamage() override;

    Ref<ParticleGroup> switchOnParticles;
};

/// Lies over a tile, lets everything fall through, and breaks with the block or combo beneath it.
class BoardObject_OrangeCage final : public BoardObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::ORANGE_CAGE;

    BoardObject_OrangeCage() : BoardObject(KIND) {}

private:
    void OnHit(HitType hitType, int hitID) override;
};
