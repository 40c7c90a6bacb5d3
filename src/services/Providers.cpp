/*
 * Hands out one shared set of providers, kept in a PerRun.
 */
#include "services/Providers.h"

#include "engine/base/PerRun.h"

namespace services {

namespace {
PerRun<Providers> providers;
}

Providers& Current()
{
    return *providers;
}

} // namespace services
