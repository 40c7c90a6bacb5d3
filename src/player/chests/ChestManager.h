#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class ChestManager : public Component {
public:
    static inline Ref<ChestManager> Instance;

    void Initialize() {}
    void AddStars(int) {}

private:
    void OnCreated() override { Instance = this; }
};
