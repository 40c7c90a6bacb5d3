#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class MorvexTenjin : public Component {
public:
    static inline Ref<MorvexTenjin> Instance;

    static void TrackEvent(const std::string&, int) {}
    void Initialize() {}

private:
    void OnCreated() override { Instance = this; }
};
