/*
 * Assembles a host from scripted and silent parts, on top of the settings that the base class has
 * prepared.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/headless/NullRenderer.h"
#include "platform/net/HttpClient.h"

namespace platform {
namespace {

/// The scripted network needs whole addresses too. This one is reserved, and leads nowhere.
constexpr std::string_view SCRIPTED_BACKEND = "https://backend.invalid";

LaunchOptions WithHome(LaunchOptions options, const std::filesystem::path& fallback)
{
    if (options.home.empty()) {
        options.home = fallback;
    }
    return options;
}

} // namespace

// Path() is usable here because TemporaryFolder, the first base, is already built.
HeadlessHost::HeadlessHost(LaunchOptions launchOptions) : Host(WithHome(std::move(launchOptions), Path()))
{
    // A configured backend is kept, along with its picture host; otherwise both get the
    // placeholder.
    if (settings.backend.url.empty()) {
        settings.backend.url = settings.backend.pictureHost = SCRIPTED_BACKEND;
    }
    DeviceFacts facts = CommonFacts();
    facts.model = "Headless";
    facts.operatingSystem = "Linux";
    facts.country = "GB";

    clock = std::make_unique<ManualClock>();
    device = std::make_unique<HeadlessDevice>(std::move(facts));
    http = std::make_unique<FakeHttp>();
    window = std::make_unique<HeadlessWindow>(options.size);
    // The renderer keeps a reference to the window, so the window is made first.
    renderer = std::make_unique<NullRenderer>(*window);
    audio = std::make_unique<SilentAudio>();
}

void HeadlessHost::UseRealHttp()
{
    // The scripted rules do not carry over, and TestHttp throws from here on.
    http = MakeHttpClient(settings.backend.caFile);
}

} // namespace platform
