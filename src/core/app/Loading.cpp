/*
 * Fades a full-screen cover in and out around scene switches, and runs queued actions at the
 * moment it is opaque. It has two looks: a splash for the start of the game, destroyed after its
 * first use, and the normal one from then on. Show and Hide share a single fade tween and finish
 * the one under way before starting another, so the callbacks OnShown and OnHidden run in order.
 */
#include "core/app/Loading.h"

#include "core/app/Splash.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/screen/TransformUtils.h"
#include "core/util/PlatformUtils.h"
#include "core/util/RegisterInstance.h"

namespace {

// The scene routines wait just as long (COVER_TIME) before they load, so the two values must
// change together.
constexpr double FADE_TIME = 0.5;

/// Shifts the screen's tall picture to suit the screen's shape.
class LoadingImageTranslation : public Component {
    void OnFirstFrame() override
    {
        constexpr PerAspectRatio HEIGHTS{50, 45, 30, 35, 40, 50};
        TransformUtils::SetPercentXY(GetNode(), 50, HEIGHTS.Current());
    }
};

/// Faint blocks in staggered rows, more than enough for the tallest screen.
ui::Element Wallpaper()
{
    // Index 7 is row 1, column 2: x is (0 - 0.25) * 250 = -62.5, y is (1 - 5) * 250 = -1000, the
    // colour is (7 + 2) % 5 = 4, purple, and the odd index tilts it by -14. The remainder by
    // COLUMNS also picks the colour, so there must be at least as many colours as columns.
    constexpr int COLUMNS = 5;
    constexpr int ROWS = 11;
    constexpr int MIDDLE_COLUMN = COLUMNS / 2;
    constexpr int MIDDLE_ROW = ROWS / 2;
    constexpr float SPACING = 250;
    const auto block = [](int index) {
        constexpr const char* COLOURS[] = {"BLUE", "GREEN", "RED", "YELLOW", "PURPLE"};
        const int row = index / COLUMNS;
        const float x = static_cast<float>(index % COLUMNS - MIDDLE_COLUMN) + (row % 2 == 0 ? 0.25f : -0.25f);
        return kit::Icon(fmt::format("board/OBJECT_BLOCK_{}_NORMAL", COLOURS[(index + 2 * row) % COLUMNS]), 110)
            .Rotate(index % 2 == 0 ? 14 : -14)
            .At(x * SPACING, static_cast<float>(row - MIDDLE_ROW) * SPACING);
    };
    return ui::Stack(ui::Repeat(COLUMNS * ROWS, block)).Alpha(0.13f).At(0, 0).With<LoadingImageTranslation>();
}

ui::Element NormalLook()
{
    return ui::Stack({
                         kit::Backdrop(),
                         Wallpaper(),
                         kit::Rays(1300).At(0, -110),
                         ui::Picture("pictures/logo").Width(700).At(0, 440),
                         ui::Picture("pictures/loading").Width(680).At(0, -110).With<FloatingWarpAnimation>(1.4f, 1.4f),
                         kit::Particles(ParticlePresets::Sparkles(860)).At(0, -60),
                     })
        .Fill();
}

} // namespace

// Needs the splash to exist, so it must not be called once OnHidden has destroyed it. Show checks
// for that.
void Loading::Initialize()
{
    initialLoadingPanel->SetActive(true);
    normalLoadingPanel->SetActive(false);
}

void Loading::Show(bool isFirstLoad)
{
    // Finishes a running Hide now. Otherwise its OnHidden could come later and switch off the
    // screen that is being shown.
    fade.Complete();
    firstLoad = isFirstLoad;
    if (firstLoad && initialLoadingPanel) {
        Initialize();
    }
    SetActive(true);
    FadeTo(1, [this] { OnShown(); });
    PopLabel();
}

void Loading::Hide()
{
    // A Show that is still fading in is completed first, so its queued actions run even when Hide
    // comes early.
    fade.Complete();
    FadeTo(0, [this] { OnHidden(); });
}

void Loading::Build()
{
    ui::Mount(GetNode(), ui::Stack({
                                       NormalLook().Bind(normalLoadingPanel),
                                       Splash().Bind(initialLoadingPanel),
                                       LoadingLabel().At(0, 0).Bind(loadingText),
                                   })
                             .Fill()
                             .CatchTaps());
    // Starts transparent and inactive, so that the first Show has something to fade in and no taps
    // are caught before it.
    GetNode().alpha = 0;
    SetActive(false);
}

void Loading::OnCreated()
{
    RegisterInstance(this, SecondInstance::IS_DESTROYED);
}

void Loading::FadeTo(float alpha, Action onComplete)
{
    fade = Animate(GetNode()).Fade(alpha, FADE_TIME).OnComplete(std::move(onComplete));
    // Completing the tween runs its callback inside this call, so on a first load the queued
    // actions are done before Show returns.
    if (firstLoad) {
        fade.Complete();
    }
}

void Loading::PopLabel()
{
    // Stops an earlier pop that may still be running, as it would pull the label against the new
    // one.
    KillTweens(loadingText);
    loadingText->SetScale(0);
    TransformUtils::SetPercentXY(*loadingText, 50, -20);
    Animate(loadingText).Scale(1.0f, FADE_TIME).Eased(Ease::OutElastic);
    // Ends at 50 and 10 percent, the same place where the boot scene pins its label, so that it
    // does not jump on a first load.
    Animate(loadingText).Move(TransformUtils::PercentToXY(50, 10), FADE_TIME);
    if (firstLoad) {
        // The boot scene has already shown it in its place.
        CompleteTweens(loadingText);
    }
}

void Loading::OnShown()
{
    // The list is taken out first, so an action queued by another one waits for the next time.
    // With A, B and C queued, C runs first; if C and A throw, C is put back and then A in front of
    // it, which gives A, C and so the same order on the next try.
    const std::vector<Action> actions = std::exchange(performOnShow, {});
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot compile a reversed view of it.
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        try {
            (*action)();
        } catch (...) {
            Errors::ReportCurrentException();
            performOnShow.insert(performOnShow.begin(), *action);
        }
    }
}

void Loading::OnHidden()
{
    // True only after the first Hide. From then on the normal look stays on.
    if (initialLoadingPanel) {
        std::exchange(initialLoadingPanel, nullptr)->Destroy();
        normalLoadingPanel->SetActive(true);
    }
    SetActive(false);
}
