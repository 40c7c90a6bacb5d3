/*
 * The machine's facts are gathered once, when the device is constructed, while the network state
 * is looked up again as time passes. Links and notifications are handed to helper programs that
 * run on their own. Their process ids are kept so that finished ones can be collected at the next
 * launch.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/net/Url.h"

#include <SDL_locale.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::chrono::seconds NETWORK_CHECK_INTERVAL{2};

DeviceFacts WithMachineFacts(DeviceFacts facts)
{
    const std::string product = ReadFile("/sys/class/dmi/id/product_name").value_or("");
    // Only the first line counts; with no line break, find gives npos and the whole text is taken.
    facts.model = product.substr(0, product.find('\n'));
    if (facts.model.empty()) {
        facts.model = "Desktop";
    }
    if (utsname system{}; uname(&system) == 0) {
        facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The first locale is the preferred one. Unless its language code has two letters, the
    // language and country passed in both stay.
    if (locales != nullptr && locales->language != nullptr && std::string_view(locales->language).size() == 2) {
        facts.language = locales->language;
        facts.country = locales->country != nullptr ? locales->country : "";
    }
    SDL_free(locales);
    return facts;
}

bool IsConnected(const ifaddrs& interface)
{
    // Comparing the masked flags with IFF_RUNNING asks for two things at once: running is set and
    // loopback is not.
    return (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING && interface.ifa_addr != nullptr &&
           (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
}

bool HasNetwork()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // Unknown, so let the requests find out.
    }
    bool found = false;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        found = found || IsConnected(*each);
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace

// A URL that gives no origin is judged as a default Origin.
DesktopDevice::DesktopDevice(DeviceFacts facts, const std::string& backendUrl)
    : Device(WithMachineFacts(std::move(facts))), backendIsLocal(Origin::Of(backendUrl).value_or(Origin()).IsLoopback())
{}

bool DesktopDevice::IsReachable()
{
    // The interfaces are listed at most once in two seconds, however often this is called; in
    // between, the last answer is repeated. A local backend skips the check.
    if (const auto now = std::chrono::steady_clock::now(); !backendIsLocal && now >= nextNetworkCheck) {
        nextNetworkCheck = now + NETWORK_CHECK_INTERVAL;
        networkIsUp = HasNetwork();
    }
    return backendIsLocal || networkIsUp;
}

bool DesktopDevice::OpenUrl(const std::string& url)
{
    if (!IsOpenableUrl(url)) {
        return false;
    }
    // True means that the helper was started, not that a page was opened.
    const bool launched = Launch({"xdg-open", url});
    if (!launched) {
        LogWarning("Cannot open {}. Install xdg-utils.", url);
    }
    return launched;
}

void DesktopDevice::Notify(const std::string& title, const std::string& text)
{
    // The "--" ends the options, so a title that begins with a dash is still taken as text.
    Launch({"notify-send", "--app-name=Tumblix Crush", "--", title, text});
}

bool DesktopDevice::Launch(std::vector<std::string> arguments)
{
    // Collects finished helpers, which would otherwise remain as zombies. waitpid gives 0 only for
    // a child that is still running, so that one stays in the list.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        // These point into the strings of the by-value parameter, which must stay unchanged until
        // the spawn is done.
        pointers.push_back(argument.data());
    }
    // The argument array has to end with a null pointer.
    pointers.push_back(nullptr);

    // A browser outlives the game, so it must hold neither its sockets nor its terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    }
    // Closes everything from descriptor 3 up in the child; the three standard streams were just
    // pointed at /dev/null.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool launched = posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (launched) {
        children.push_back(child);
    }
    return launched;
}

} // namespace platform
