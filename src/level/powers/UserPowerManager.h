#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class UserPowerManager : public Component {
public:
    static inline Ref<UserPowerManager> Instance;

    void ReloadBoostersCounts() {}
    void Initialize() {}

private:
    void OnCreated() override { Instance = this; }
};
