/*
 * Runs the boot scene: it puts up the splash, lowers the render size on wide displays to spare the
 * graphics work, and then loads the initial scene. The Boot routine keeps the order: confirmation
 * on developer devices, one drawn frame, the change of size, another frame, the load. A change of
 * size that does not arrive in time holds the start up for two seconds at most, and is not tried
 * again on later starts.
 */
#include "core/app/ResolutionScript.h"

#include "core/app/ApplicationManager.h"
#include "core/app/Splash.h"
#include "core/kit/Kit.h"
#include "core/util/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Host.h"

namespace {

constexpr int FRAME_RATE = 60;
// In pixels of width. Displays up to this are left alone, and wider ones are never reduced below
// it.
constexpr int NARROWEST = 800;
constexpr float SHARE_OF_DISPLAY = 0.7f;
constexpr double RESOLUTION_TIMEOUT = 2;

} // namespace

// A display of 1440 by 3200 gives 1008 by 2240. For 1080 by 2400 the share would be 756, so the
// width is raised to 800 and the height becomes 800 * 2400 / 1080 = 1777, rounded down.
// Multiplying before dividing keeps the shape in whole numbers.
platform::Size ResolutionScript::TargetResolution(platform::Size display)
{
    if (display.width <= NARROWEST) {
        return display;
    }
    const int width = std::max(static_cast<int>(static_cast<float>(display.width) * SHARE_OF_DISPLAY), NARROWEST);
    return {width, width * display.height / display.width};
}

void ResolutionScript::Build()
{
    ui::Mount(GetNode(), ui::Stack({
                                       Splash(),
                                       LoadingLabel().Pin({0.5f, 0.1f}),
                                       kit::Button("Start developer build", Tone::Orange)
                                           .Name("DeveloperConfirmation")
                                           .Pin({0.5f, 0.22f})
                                           .Bind(developerConfirmationButton)
                                           .OnClick(this, &ResolutionScript::SetDeveloperConfirmed),
                                   })
                             .Fill());
}

void ResolutionScript::OnCreated()
{
    platform::Current().window->SetFrameRateCap(FRAME_RATE);
    // One touch at a time, for the whole game.
    Input::SetMultiTouch(false);
    Logs::SetEngineOutput(false);
    Logs::DEBUG = false;
    // On other devices this is false from the start, so the button stays hidden and Boot does not
    // wait.
    developerConfirmation = platform::Current().device->developer;
    developerConfirmationButton->SetActive(developerConfirmation);
}

void ResolutionScript::OnFirstFrame()
{
    StartRoutine(Boot());
}

// Clears the flag that Boot is waiting on, and hides the button so that it cannot be pressed
// twice.
void ResolutionScript::SetDeveloperConfirmed()
{
    developerConfirmation = false;
    developerConfirmationButton->SetActive(false);
}

Routine ResolutionScript::Boot()
{
    const platform::Size display = platform::Current().window->DisplaySize();
    Logs::Debug("Initial screen resolution: {}/{}", display.width, display.height);
    co_await Wait::Until([this] { return !developerConfirmation; });
    // Lets a frame with the splash be drawn before the surface changes its size.
    co_await Wait::EndOfFrame();
    co_await SetResolution();
    Logs::Debug("Resolution change ended. Loading InitialScene");
    // The splash and the loading label are already up, and stay on screen until the next scene draws.
    Logs::Debug("LoadInitialScene - wlaczam panele");
    co_await Wait::EndOfFrame();
    Logs::Debug("LoadInitialScene - loadScene");
    Scenes::Load(ApplicationManager::INITIAL_SCENE_NAME);
}

Routine ResolutionScript::SetResolution()
{
    platform::Host& host = platform::Current();
    const platform::Size display = host.window->DisplaySize();
    // The key is left by an earlier run that timed out. It spares this device the same wait at
    // every start.
    if (display.width <= NARROWEST || host.preferences->HasKey(TIMED_OUT_KEY)) {
        Logs::Debug("No need to change resolution.");
        co_return;
    }

    const platform::Size target = TargetResolution(display);
    Logs::Debug("Setting resolution to: {}/{}", target.width, target.height);
    host.window->SetRenderSize(target);
    const double deadline = Time::Now() + RESOLUTION_TIMEOUT;
    // The new size may take some frames to arrive. Only the width is compared, so a height that
    // differs does not hold up the start.
    while (host.window->SurfaceSize().width != target.width) {
        if (Time::Now() > deadline) {
            host.preferences->SetInt(TIMED_OUT_KEY, 1);
            Logs::Debug("Resolution change timeout");
            // Boot goes on from here as after a success, with whatever size the surface has.
            co_return;
        }
        co_await Wait::NextFrame();
    }
    Logs::Debug("Resolution change successfull");
}
