#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class MorvexFirebase : public Component {
public:
    static inline Ref<MorvexFirebase> Instance;

    // TODO: caught exceptions reach the crash reporter through Errors::Listen.
    static void LogEvent(const std::string&) {}
    static void LogEvent(const std::string&, const std::string&, int) {}
    static void LogVirtualCurrencySpent(const std::string&, int) {}
    static void LogVirtualCurrencyEarned(const std::string&, int) {}
    static void LogLevelStart(const std::string&) {}
    static void LogLevelEnd(const std::string&, bool) {}

private:
    void OnCreated() override { Instance = this; }
};
