/*
 * Builds a frame-time meter, a gear and a hidden panel of tool buttons, which the gear shows and
 * hides. The logging switch and the test list keep state in the component, while the other buttons
 * call out to ads, sharing, notifications, preferences and the test benches. Logging goes on at
 * creation, for which Build must already have bound the button that tells its state.
 */
#include "menu/developer/MorvexDeveloperTools.h"

#include "core/util/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "menu/developer/DeveloperTools.h"
#include "menu/developer/TestBenches.h"
#include "online/ads/AdManager.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"

namespace {

void DeletePreferences()
{
    Logs::Info("Deleting all preferences");
    DeveloperTools::ClearPreferences();
}

/// Lasts until the next scene.
void StartParticleBenchmark(bool optimized)
{
    // Another tap adds another node beside the first, so the load piles up.
    Scenes::Root().AddChild("ParticleBenchmark").Add<PerformanceTestScript>(optimized);
}

} // namespace

bool MorvexDeveloperTools::DebugMode()
{
    return platform::Current().device->developer;
}

void MorvexDeveloperTools::Build()
{
    // Two percent of the canvas height, rounded down: a canvas 1920 high gives 38, and a meter bar
    // 53.2 high.
    const float fontSize = std::floor(Camera::CanvasSize().y * 2 / 100);
    const ui::Element meter = kit::Label("", fontSize).Name("FPSMeter").Align(ui::Anchor::Left).With<FPSMeter>();
    const ui::Element handle = kit::RoundButton("icons/gear", Tone::Grey, 76).Name("DeveloperDrawer");
    ui::Mount(GetNode(), meter.FillWidth().Height(fontSize * 1.4f).Dock(ui::Anchor::Top));
    ui::Mount(GetNode(), Buttons().Hidden().Bind(buttonsWrapper));
    ui::Mount(
        GetNode(),
        handle.Dock(ui::Anchor::BottomRight, {-6, 196}).OnClick(this, &MorvexDeveloperTools::ToggleButtonsWrapper));
}

ui::Element MorvexDeveloperTools::Buttons()
{
    const ui::Elements tools{
        Tool("Logs", [this] { ToggleLogging(); }).Bind(logsButtonText),
        Tool("Delete Preferences", DeletePreferences),
        Tool("Ad Test Suite", [] { AdManager::Instance->ShowTestSuite(); }),
        Tool("Notifications", DeveloperTools::TestScheduleNotifications),
        Tool("Share", Backend::FacebookAPI::Share),
        Tool("Test List", [this] { ToggleTestList(); }),
        Tool("Batched Particles", [] { StartParticleBenchmark(true); }),
        Tool("Mixed Particles", [] { StartParticleBenchmark(false); }),
        Tool("Shop Page", TestModules::ToggleShopModule),
        Tool("Play Page", TestModules::TogglePlayModule),
        Tool("Rankings Page", TestModules::ToggleLeaderboardsModule),
        Tool("Top Bar", TestModules::ToggleMenuTopPanel),
        Tool("Tab Bar", TestModules::ToggleMenuBotPanel),
        Tool("Texts", TestModules::ToggleTexts),
    };
    return kit::Panel({ui::Grid(2, tools).Gap(8)}, Tone::Grey).CatchTaps();
}

ui::Element MorvexDeveloperTools::Tool(const char* text, Action action)
{
    return kit::SmallButton(text, Tone::Blue).FontSize(42).Width(430).OnClick(this, std::move(action));
}

// Keeps the engine's output, the debug flag and the caption in step, which lets ToggleLogging go
// by the flag alone.
void MorvexDeveloperTools::SetLogging(bool on)
{
    Logs::SetEngineOutput(on);
    Logs::DEBUG = on;
    logsButtonText->SetText(fmt::format("Logs: {}", on ? "On" : "Off"));
}

void MorvexDeveloperTools::ToggleLogging()
{
    SetLogging(!Logs::DEBUG);
    Logs::Info("LOGS SET TO: {}", *Logs::DEBUG);
}

void MorvexDeveloperTools::ToggleButtonsWrapper()
{
    buttonsWrapper->SetActive(!buttonsWrapper->IsActiveSelf());
}

void MorvexDeveloperTools::ToggleTestList()
{
    // Nothing here clears testList: the next tap builds a new list because a reference to a
    // destroyed node tests false.
    if (testList) {
        testList->Destroy();
        return;
    }
    testList = ui::Mount(GetNode(), kit::Backdrop().Name("TestScrollView1").With<TestScrollView1>());
    // First among its siblings, so the gear and the panel stay above the list and can close it
    // again.
    testList->SetSiblingIndex(0);
}

void FPSMeter::Update()
{
    constexpr float SMOOTHING = 0.1f;
    const double frameTime = Time::Uncapped() - std::exchange(lastFrameAt, Time::Uncapped());
    // Goes a tenth of the way to the newest frame: from 0.016 s, a frame of 0.036 s gives 0.018,
    // shown as 18.0 ms (56 fps).
    deltaTime = Lerp(deltaTime, static_cast<float>(frameTime), SMOOTHING);
    GetNode().Get<Text>()->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}
