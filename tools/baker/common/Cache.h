#pragma once

#include "baker/common/Files.h"

#include <atomic>
#include <functional>

namespace baker {

/// The SHA-256 of the content, in hexadecimal.
std::string Hash(std::string_view content);

/// Baked results, filed under the hash of all that went into them. Threads and processes may share one folder.
class Cache {
public:
    explicit Cache(Path folder) : folder(std::move(folder)) {}

    /// The result for `inputs`; `make` is called only if there is none yet.
    std::string Get(std::string_view inputs, const std::function<std::string()>& make);

    /// How many results had to be made.
    int Misses() const { return misses; }

private:
    Path folder;
    std::atomic<int> misses = 0;
};

} // namespace baker
