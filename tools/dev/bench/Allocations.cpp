#include "bench/Allocations.h"

#include "platform/Sanitizers.h"

#include <atomic>
#include <cstdlib>
#include <new>

#ifndef TUMBLIX_ADDRESS_SANITIZER

namespace {

std::atomic<std::uint64_t> allocations{0};

} // namespace

// The standard library's other forms of `new`, and every `delete`, end here or in free().
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

std::optional<std::uint64_t> AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

#else

std::optional<std::uint64_t> AllocationCount()
{
    return std::nullopt;
}

#endif
