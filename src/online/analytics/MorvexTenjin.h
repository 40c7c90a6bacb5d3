#pragma once

#include "engine/Core.h"

namespace services {
struct Purchase;
}

/// Install attribution. Whatever is tracked before `Initialize` is dropped.
class MorvexTenjin : public Component {
public:
    static inline Ref<MorvexTenjin> Instance;

    /// Not before the player has accepted the terms of use.
    void Initialize();
    bool Initialized() const { return initialized; }
    static bool Ready() { return Instance && Instance->Initialized(); }

    static void TrackEvent(const std::string& key);
    static void TrackEvent(const std::string& key, int val);
    static void TrackPurchase(const services::Purchase& purchase);

private:
    void OnCreated() override;
    void OnApplicationPause(bool paused);

    bool initialized = false;
};
