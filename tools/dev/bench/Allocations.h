#pragma once

#include <cstdint>
#include <optional>

/// The heap allocations that this process has made through `operator new`. Empty under the address sanitizer, which
/// keeps `operator new` for itself.
std::optional<std::uint64_t> AllocationCount();
