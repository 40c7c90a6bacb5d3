#pragma once

#include "core/pools/ObjectPool.h"

#include <vector>

class Text;

/// Coins that fly from the middle of the menu to the top bar, which counts them up. They land at once when a
/// dialog is requested.
class FloatingCoinsAnimation : public PoolableObject {
public:
    static constexpr const char* TEMPLATE = "FloatingCoinsAnimation";

    /// Takes one from the menu's pool and starts it, for coins that the player already holds.
    static void Play(int coinsToAdd);

private:
    void Build() override;
    void OnCreated() override;
    void OnSpawned() override;

    void Initialize(int coinsToAdd);
    void Land(Node& coin, int shownTotal);
    void Finish();
    void Cancel();

    Ref<Text> countText;
    std::vector<Ref<Node>> coins;
    Sequence coinsSequence;
};
