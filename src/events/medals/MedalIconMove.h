#pragma once

#include "core/pools/ObjectPool.h"

// TODO: a stand-in until this is built.
class MedalIconMove : public PoolableObject {
public:
    void MoveToIcon() {}
};
