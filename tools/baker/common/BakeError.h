#pragma once

#include <stdexcept>
#include <string>

namespace baker {

/// A failure whose message already names the source at fault.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and puts `source` in front of any failure that names no source yet.
template <typename Work>
auto Blaming(const std::string& source, Work work)
{
    try {
        return work();
    } catch (const BakeError&) {
        throw;
    } catch (const std::exception& error) {
        throw BakeError(source + ": error: " + error.what());
    }
}

} // namespace baker
