#pragma once

#include "engine/scene/Component.h"

/// Holds the game still under something that has taken over the screen. While one is enabled, frames are still played
/// and drawn but take no game time, and all sound is suspended. What must move meanwhile goes by `Time::Uncapped`.
class Freeze final : public Component {
public:
    static bool IsOn();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { OnDisabled(); }
};
