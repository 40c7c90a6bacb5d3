/*
 * Tracks the enabled instances in a set, so overlapping freezes end only with the last.
 */
#include "engine/time/Freeze.h"

#include "engine/base/PerRun.h"

#include <set>

namespace {

PerRun<std::set<const Freeze*>> freezes;

} // namespace

bool Freeze::IsOn()
{
    return !freezes->empty();
}

void Freeze::OnEnabled()
{
    freezes->insert(this);
}

void Freeze::OnDisabled()
{
    freezes->erase(this);
}
