/*
 * Sends up to three stars from the level button to a resting place and on into the star chest,
 * which counts up as they land. Initialize must come before the opening animation, as it sets how
 * many stars fly and where the chest's count begins. Layout builds the full set at scale zero, so
 * stars that were not won stay invisible. One timeline carries the flights, the landings and the
 * closing of the dialog.
 */
#include "menu/effects/MenuStarsDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/screen/TransformUtils.h"
#include "core/util/Log.h"
#include "core/util/PlatformUtils.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuLevelButton.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"

namespace {

constexpr double STAGGER = 0.4;
constexpr double FLIGHT_TIME = 0.5;
/// When the first star leaves for the chest, by the number of stars.
constexpr std::array DEPARTURES{0.0, 0.4, 0.7, 1.0};
constexpr std::array LANDING_SOUNDS{FxType::UI_CHEST_STAR1, FxType::UI_CHEST_STAR2, FxType::UI_CHEST_STAR3};

struct Formation {
    /// Where the stars pause, in percent of the screen.
    std::array<Vec2, MenuStarsDialog::MAX_STARS> places;
    float scaleRatio;
};

Formation FormationOf(AspectRatio shape)
{
    switch (shape) {
    case AspectRatio::RATIO_3_5:
    case AspectRatio::RATIO_5_8: return {{{{28, 28}, {48, 33}, {72, 33}}}, 0.9f};
    case AspectRatio::RATIO_3_4:
    case AspectRatio::RATIO_2_3: return {{{{30, 30}, {48, 35}, {70, 35}}}, 0.8f};
    default: return {{{{27, 30}, {48, 35}, {73, 35}}}, 1};
    }
}

} // namespace

void MenuStarsDialog::Initialize(int count)
{
    // Keeps the later lookups by count and by index inside their arrays.
    starCount = std::clamp(count, 0, MAX_STARS);
    // With 7 stars stored and 3 just won, the chest counts on from 4 and shows 5, 6 and 7. A
    // stored count below the won one starts from 0.
    temporaryStarCount = std::max(PlayerData::Instance->GetStarChestStarsCount() - starCount, 0);
}

ui::Element MenuStarsDialog::Layout()
{
    const auto star = [this](int index) {
        const Emitter trail = ParticlePresets::OnDemand(ParticlePresets::SparkleTrail(240));
        return ui::Stack({kit::Particles(trail).Bind(starsFollowPS.at(index)), kit::Icon("icons/star", 240)})
            .Name("Star")
            .Scale(0)
            .Bind(stars.at(index));
    };
    return ui::Stack(ui::Repeat(MAX_STARS, star));
}

void MenuStarsDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    Logs::Debug("IN STARTED!");
    const Formation formation = FormationOf(PlatformUtils::GetAspectRatio());
    const Vec2 chest = ChestManager::Instance->starChestButton->Icon().Position();
    // Must outlast the last landing: three stars land by 1.0 + 0.8 + 0.5 = 2.3 s, and the dialog
    // hides at 3.2 s. With no stars it simply hides after 2 s.
    const Sequence flight = Timeline().At(starCount * STAGGER + 2, [this] { Hide(); });
    for (int i = 0; i < starCount; ++i) {
        stars.at(i)->SetPosition(MenuManager::Instance->levelButton->GetNode().Position());
        const Animator star = Animate(stars.at(i));
        const Vec2 pause = TransformUtils::PercentToXY(formation.places.at(i).x, formation.places.at(i).y);
        const double rises = i * STAGGER;
        // A star needs STAGGER seconds to reach its pause, so a departure below 0.4 would make its
        // two moves overlap. The third of three rises at 0.8 s, rests from 1.2 s and leaves at 1.8
        // s.
        const double leaves = DEPARTURES.at(starCount) + rises;
        flight.At(rises, star.Scale(formation.scaleRatio, STAGGER).Eased(Ease::OutSine))
            .At(rises, star.Move(pause, STAGGER).Eased(Ease::OutBack))
            .At(rises, [] { AudioManager::Instance->Play(FxType::UI_CARD_HIT); })
            .At(leaves, star.Move(chest, FLIGHT_TIME).Eased(Ease::InBack))
            .At(leaves, star.Scale(0.4f, 0.4).Eased(Ease::InQuad))
            .At(leaves, [this, i] { starsFollowPS.at(i)->Play(); })
            .At(leaves + FLIGHT_TIME, [this, i] { Land(i); });
    }
}

void MenuStarsDialog::Land(int index)
{
    stars.at(index)->SetScale(0);
    starsFollowPS.at(index)->Stop();

    ChestButton_Star& chest = *ChestManager::Instance->starChestButton;
    chest.UpdateStarCount(++temporaryStarCount);
    // The check on Ready keeps further stars from repeating the win sound once the chest is full,
    // and the count may pass the maximum.
    if (!chest.Ready() && temporaryStarCount >= ChestButton_Star::STARS_MAX_COUNT) {
        chest.ToggleReady(true);
        AudioManager::Instance->Play(FxType::UI_CHEST_WIN, FxPlayMode::SINGLE);
    }
    chest.PlayBlast();
    chest.FadeGlowFast();
    AudioManager::Instance->Play(LANDING_SOUNDS.at(index));
    const Animator button = Animate(chest.GetNode());
    Timeline().Then(button.Scale(0.95f, 0.05)).Then(button.Scale(1.0f, 0.03));
}
