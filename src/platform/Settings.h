#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// The addresses, links, service ids and keys of the settings file.
struct Settings {
    struct Backend {
        /// Without a trailing slash, like `pictureHost`.
        std::string url;
        std::string pictureHost;
        /// The certificate authority to trust in place of the system's; empty for the system's.
        std::filesystem::path caFile;
    };

    Backend backend;
    /// The remote configuration's values by key, each as text.
    std::map<std::string, std::string> remoteConfig;
};

} // namespace platform
