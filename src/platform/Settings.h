#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files;

/// The addresses, links, service ids and keys of the settings file.
struct Settings {
    struct Backend {
        /// Without a trailing slash, like `pictureHost`. Empty when there is no backend.
        std::string url;
        /// The same as `url` unless the file names another.
        std::string pictureHost;
        /// The certificate authority to trust in place of the system's; empty for the system's.
        std::filesystem::path caFile;
    };

    struct Links {
        std::string termsOfService;
        std::string privacyPolicy;
        std::string playStore;
        std::string appStore;
        std::string website;
        std::string socialPage;
        std::string supportEmail;
    };

    struct Services {
        std::string packageId;
        std::string adAppId;
        std::string rewardedAdUnitId;
        std::vector<std::string> adTestDevices;
        /// Never to be shown or logged.
        std::string attributionKey;
        std::string pushAppId;
    };

    Backend backend;
    Links links;
    Services services;
    /// The remote configuration's values by key, each as text: "2", "false".
    std::map<std::string, std::string> remoteConfig;

    /// Reads settings.toml in the config folder, writing it first if it is not there. Throws as Parse does.
    static Settings Load(Files& files);
    /// The defaults, overridden by what the text sets. Throws FatalError, naming the file, the key and the reason.
    static Settings Parse(std::string_view toml, const std::filesystem::path& file);
};

} // namespace platform
