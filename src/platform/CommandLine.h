#pragma once

#include "platform/Device.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How a run was asked for.
struct LaunchOptions {
    Profile profile = Profile::Android;
    bool developer = false;
    /// The surface's shape, and its size as far as the display allows.
    Size size{1080, 1920};
    /// Empty for the user's XDG folders.
    std::filesystem::path home;
    std::optional<std::uint64_t> seed;
    /// These two override the settings file unless they are empty. The address serves the pictures too.
    std::string backendUrl;
    std::filesystem::path caFile;
};

struct CommandLine {
    LaunchOptions options;
    /// Set when the program should end at once: the help, the version or the mistake has been printed.
    std::optional<int> exitCode;

    static CommandLine Parse(int argc, const char* const* argv);
};

/// Reads "1080x1920". Empty unless it is a portrait size that can be drawn.
std::optional<Size> ParseSize(std::string_view text);

} // namespace platform
