#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class AdManager : public Component {
public:
    static inline Ref<AdManager> Instance;

    void Initialize() {}

private:
    void OnCreated() override { Instance = this; }
};
