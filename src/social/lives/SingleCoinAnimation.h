#pragma once

#include "core/kit/Kit.h"
#include "core/pools/ObjectPool.h"

/// The thanks for a given life: a coin that flies to the top bar, and is paid when it lands.
class SingleCoinAnimation : public PoolableObject {
public:
    static constexpr const char* TEMPLATE = "SingleCoinAnimation";

    /// From a point of the world.
    void Initialize(Vec2 startPos);

private:
    void Build() override;
    void Land();

    Ref<Text> countText;
    Ref<Node> coinSystem;
};
