#pragma once

#include <stdexcept>

namespace platform {

/// The program cannot go on. The text is one line for the player that says what to do: main prints it and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
