#pragma once

#include "board/objects/BoardObject.h"

/// An object that takes damage from combos, from powers and from groups cleared at its side. As it stands it breaks
/// at the first hit, which is all that a beach ball needs.
class Obstacle : public BoardObject {
public:
    using BoardObject::BoardObject;

    void OnNeighbourCleared(BlockColor color) final;

private:
    virtual bool IsHurtBy(BlockColor /*color*/) const { return true; }
    /// Takes it to its next stage.
    virtual void TakeDamage() { Break(); }

    void OnHit(HitType hitType, int hitID) final;
    void PlayHitSound() const;
};

/// Only combos and powers break it: the pig and the ice box.
class ToughObstacle final : public Obstacle {
public:
    using Obstacle::Obstacle;

private:
    bool IsHurtBy(BlockColor /*color*/) const override { return false; }
};
