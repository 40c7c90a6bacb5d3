/*
 * Flies a medal from the level button to the medal quest button. MoveToIcon starts two things side
 * by side: a timeline that pops, tilts, shrinks and lands the medal, and the routine Move, which
 * carries it along two curves. They share no signal and meet only through matching durations. Land
 * ends the flight and gives the object back for reuse.
 */
#include "events/medals/MedalIconMove.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/motion/Anim.h"
#include "core/screen/TransformUtils.h"
#include "engine/effects/Trail.h"
#include "events/MenuEventManager.h"
#include "events/buttons/MenuEventButton.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuLevelButton.h"

namespace {

constexpr float SIZE = 260;
// Equals the length of Move: 0.8 + 0.4 + 0.6 = 1.8. Change them together, or the medal lands
// before or after it reaches the button.
constexpr double LANDING_TIME = 1.8;

} // namespace

void MedalIconMove::MoveToIcon()
{
    GetNode().SetPosition(MenuManager::Instance->levelButton->GetNode().Position());
    // Cleared after the jump to the start, since a reused object would otherwise draw a streak
    // from where it last landed.
    trail->Clear();
    dotsPS->Play();
    // The shrinking begins at 1.2, when the second curve starts, and lasts 0.6 like that curve.
    Timeline()
        .At(0, EventMotions::PopIn(*this, GetNode(), 0.4))
        .At(0, Animate(innerImage).Rotate(-5, 0.5))
        .At(0.5, Animate(innerImage).Rotate(5, 0.5))
        .At(1, Animate(innerImage).Rotate(0, 0.3))
        .At(1.2, Animate().Scale(0.6f, LANDING_TIME - 1.2))
        .At(LANDING_TIME, [this] { Land(); });
    StartRoutine(Move());
}

void MedalIconMove::Build()
{
    trail = GetNode().Add<Trail>("fx/trail", SIZE / 2, 0.3f);
    trail->color = ParticlePresets::GOLD;
    ui::Mount(GetNode(), ui::Stack({
                             EventParts::Glory(SIZE * 2),
                             kit::Particles(ParticlePresets::SparkleTrail(SIZE)).Bind(dotsPS),
                             kit::Icon("icons/medal", SIZE).Bind(innerImage),
                         }));
}

Routine MedalIconMove::Move()
{
    using TransformUtils::PercentToXY;
    // Random control points bend the path differently from flight to flight.
    const Vec2 firstControl = PercentToXY(Random::Effects().Range(20.0f, 80.0f), 30);
    const Vec2 secondControl = PercentToXY(30, Random::Effects().Range(10.0f, 90.0f));
    AudioManager::Instance->Play(FxType::MEDAL_ENTRY);
    co_await Anim::curve(GetNode(), firstControl, PercentToXY(50, 50), 0.8f, Ease::OutCubic);
    co_await Wait::Seconds(0.4);
    // Read after the pause, so the curve aims at where the button is by then.
    const Vec2 button = MenuEventManager::Instance->medalQuestButton->GetNode().Position();
    co_await Anim::curve(GetNode(), secondControl, button, 0.6f, Ease::InOutSine);
}

void MedalIconMove::Land()
{
    AudioManager::Instance->Play(FxType::MEDAL_HIT);
    MenuEventManager::Instance->medalQuestButton->Jump(0);
    Despawn();
}
