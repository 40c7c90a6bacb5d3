#pragma once

#include "core/types/UserPowerType.h"
#include "engine/Core.h"

class StockBadge;

/// One power in the bottom row.
class UserPowerButton : public Component {
public:
    explicit UserPowerButton(UserPowerType userPowerType) : userPowerType(userPowerType) {}

    const UserPowerType userPowerType;

    bool IsLocked() const { return locked; }
    void SetLocked(bool value);
    void SetCount(int count);
    /// While its power is being aimed it sparkles over the dimming.
    void ToggleAnimation(bool animate);

private:
    void Build() override;

    bool locked = false;
    Ref<Node> icon;
    Ref<Node> padlock;
    Ref<Node> activeEffects;
    Ref<StockBadge> stock;
};
