#pragma once

#include <cstddef>
#include <functional>

namespace baker {

/// Calls `work` for each index below `count`, on all cores. Failures are gathered into one BakeError, so that a
/// single run reports every broken source.
void InParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace baker
