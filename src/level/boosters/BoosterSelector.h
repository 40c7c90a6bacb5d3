#pragma once

#include "core/types/BoosterType.h"
#include "engine/Core.h"

class StockBadge;

/// One booster that the player can take into a level. The choice reaches the level through the static flags, and
/// every new selector clears its own.
class BoosterSelector : public Component {
public:
    /// The level is the reward of a video.
    static inline PerRun<bool> StartWithAdBoosters;
    static inline PerRun<bool> BoosterRocketSelected;
    static inline PerRun<bool> BoosterBarrelSelected;
    static inline PerRun<bool> BoosterStarSelected;

    static bool AnyBoostersSelected();

    static constexpr float SIZE = 204;

    explicit BoosterSelector(BoosterType boosterType) : boosterType(boosterType) {}

    /// Selects it if the player may, and otherwise deselects it.
    void ToggleActive();

private:
    void Build() override;
    void OnCreated() override;
    void ToggleActive(bool toggle);
    PerRun<bool>& Flag() const;

    BoosterType boosterType;
    Ref<Node> bg;
    Ref<Node> tickIcon;
    Ref<StockBadge> stock;
    Ref<Node> padlock;
    Ref<Node> activeEffects;
};
