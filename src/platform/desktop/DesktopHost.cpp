#include "platform/desktop/DesktopHost.h"

#include "platform/Log.h"
#include "platform/Sanitizers.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/headless/SilentAudio.h"
#include "platform/net/HttpClient.h"

#include <dlfcn.h>

#include <csignal>

#ifdef TUMBLIX_ADDRESS_SANITIZER
/// Keeps the graphics driver loaded to the end. Once it is unloaded, all that its globals held looks like a leak.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

namespace platform {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints eight lines of errors when there is no sound card.
void QuietenAlsa()
{
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

/// Closing the terminal that started the game then quits it properly, with a save, unless it runs under nohup.
void QuitOnHangUp()
{
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);
    }
}

std::unique_ptr<AudioDevice> OpenAudio()
{
    QuietenAlsa();
    auto audio = std::make_unique<SdlAudio>();
    if (audio->IsOpen()) {
        return audio;
    }
    LogInfo("There is no sound device, so the game is silent.");
    return std::make_unique<SilentAudio>();
}

} // namespace

DesktopHost::DesktopHost(LaunchOptions launchOptions) : Host(std::move(launchOptions))
{
    // A connection that the server drops must fail its request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    QuitOnHangUp();

    device = std::make_unique<DesktopDevice>(CommonFacts(), settings.backend.url);
    http = MakeHttpClient(settings.backend.caFile);

    auto screen = std::make_unique<SdlWindow>(options.size);
    renderer = std::make_unique<SdlRenderer>(*screen, screen.get());
    window = std::move(screen);
    sound = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    audio = OpenAudio();
}

DesktopHost::~DesktopHost() = default;

std::unique_ptr<Renderer> MakeOffscreenRenderer(const Window& window)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing polls this renderer's events, so a signal that SDL turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<SdlRenderer>(window, nullptr);
}

} // namespace platform
