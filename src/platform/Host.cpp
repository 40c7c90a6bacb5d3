/*
 * Builds the shared part of a host and keeps the list of live ones, whose last entry is what
 * Current returns. Construction opens the files, reads settings and preferences through them, lets
 * the launch options override the backend settings and only then joins the list. CommonFacts reads
 * the stored device id, or makes and saves one if there is none.
 */
#include "platform/Host.h"

#include "platform/FatalError.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t DEVICE_ID_LENGTH = 32;

std::vector<Host*>& LiveHosts()
{
    static std::vector<Host*> hosts;
    return hosts;
}

std::string RandomDeviceId()
{
    // The id is all that a device shows to get its account back, so it never comes from the game's seed.
    std::random_device source;
    std::string id;
    while (id.size() < DEVICE_ID_LENGTH) {
        id += fmt::format("{:08x}", source());
    }
    return id;
}

std::string StoredDeviceId(Files& files)
{
    const std::filesystem::path path = files.StateFolder() / "device-id";
    if (const auto stored = files.Read(path)) {
        // The smaller of the length and the first non-hex position must be 32, so 32 digits pass
        // with or without the newline, while 31 or 33 digits do not.
        if (std::min(stored->size(), stored->find_first_not_of("0123456789abcdef")) == DEVICE_ID_LENGTH) {
            return stored->substr(0, DEVICE_ID_LENGTH);
        }
        files.SetAside(path);
    }
    std::string id = RandomDeviceId();
    // If the file is still there, it could not be read or set aside, and it is not overwritten.
    if (files.Exists(path) || !files.Write(path, id + "\n")) {
        throw FatalError(fmt::format("Cannot keep the device id in {}. Make room there and check the permissions, or "
                                     "start the game with --home DIR.",
                                     path.string()));
    }
    return id;
}

} // namespace

Host::Host(LaunchOptions launchOptions)
    : options(std::move(launchOptions)), files(std::make_unique<Files>(Folders::Under(options.home))),
      settings(Settings::Load(*files)), preferences(std::make_unique<Preferences>(*files)),
      clock(std::make_unique<SystemClock>())
{
    if (!options.backendUrl.empty()) {
        settings.backend.url = settings.backend.pictureHost = options.backendUrl;
    }
    if (!options.caFile.empty()) {
        settings.backend.caFile = options.caFile;
    }
    // Last, so that a throw above leaves no dangling pointer in the list.
    LiveHosts().push_back(this);
}

Host::~Host()
{
    // Unanswered callbacks may hold textures and the like, which ask for the host as they go.
    http.reset();
    std::erase(LiveHosts(), this);
}

DeviceFacts Host::CommonFacts() const
{
    DeviceFacts facts;
    facts.profile = options.profile;
    facts.developer = options.developer;
    facts.id = StoredDeviceId(*files);
    facts.version = TUMBLIX_VERSION;
    return facts;
}

Host& Current()
{
    if (!HasHost()) {
        throw std::logic_error("No host is running");
    }
    return *LiveHosts().back();
}

bool HasHost()
{
    return !LiveHosts().empty();
}

} // namespace platform
