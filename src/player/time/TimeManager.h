#pragma once

#include "engine/Core.h"
#include "platform/DateTime.h"

// TODO: a stand-in until this is built.
class TimeManager : public Component {
public:
    static inline Ref<TimeManager> Instance;

    static platform::DateTime TimeNow() { return platform::DateTime::Now(); }

private:
    void OnCreated() override { Instance = this; }
};
