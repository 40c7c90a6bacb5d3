#pragma once

#include "services/ads/AdNetwork.h"
#include "services/reporting/Reporting.h"
#include "services/social/SocialNetwork.h"
#include "services/store/Store.h"

#include <memory>

namespace services {

/// Who provides each outside service. The initial scene gives a local provider to each that has none, so a real one,
/// or a test's, only has to be put here before that.
struct Providers {
    std::unique_ptr<Store> store;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<SocialNetwork> social;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<CrashReporter> crashReporter;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Push> push;
};

/// Emptied at the end of the run.
Providers& Current();

} // namespace services
