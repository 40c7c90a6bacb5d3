#pragma once

#include "core/pools/ObjectPool.h"

class ParticleSystem;
class Trail;

/// The medal of a won level, which flies from the level button to the medal quest's.
class MedalIconMove : public PoolableObject {
public:
    MedalIconMove() { poolCount = 1; }

    void MoveToIcon();

private:
    void Build() override;
    Routine Move();
    void Land();

    Ref<Node> innerImage;
    Ref<ParticleSystem> dotsPS;
    Ref<Trail> trail;
};
