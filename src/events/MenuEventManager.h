#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class MenuEventManager : public Component {
public:
    static inline Ref<MenuEventManager> Instance;

    // TODO: subscribe to DialogManager::OnMenuParticlesToggled.
    void Initialize() {}

private:
    void OnCreated() override { Instance = this; }
};
