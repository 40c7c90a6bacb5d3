/*
 * Draws one objective's picture with a counter at its lower right and swaps that counter for a
 * tick when the objective is done. Build creates all the parts at once, and the other methods just
 * switch, animate or play them.
 */
#include "level/objectives/ObjectiveSlot.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/motion/Motions.h"
#include "core/util/MathUtils.h"
#include "engine/text/Text.h"

void ObjectiveSlot::Build()
{
    // Upwards is positive, so the minus puts the counter below. A picture of 100 has it 36 to the
    // right and 36 down.
    const Vec2 corner{size * COUNT_DROP, -size * COUNT_DROP};
    ui::Mount(
        GetNode(),
        ui::Stack({
            kit::Icon(picture, size).Bind(iconImage),
            kit::Label("", size * 0.5f).Width(size).Name("Count").Bind(countText).At(corner.x, corner.y),
            kit::Icon("icons/tick", size * 0.62f).Name("Tick").Hidden().Bind(tickImage).At(corner.x, corner.y * 0.8f),
            kit::Particles(ParticlePresets::Shockwave(size * 1.7f, ParticlePresets::GOLD)).Bind(circlesPS),
            kit::Particles(ParticlePresets::StarBurst(size * 2)).Bind(starsPS),
        }));
}

// Also hides the tick, which is how a restart turns a finished slot back into a counting one.
void ObjectiveSlot::ShowCount(int count)
{
    countText->SetText(MathUtils::GetStringNumber(count));
    countText->SetActive(true);
    tickImage->SetActive(false);
}

void ObjectiveSlot::ShowTick()
{
    countText->SetActive(false);
    tickImage->SetActive(true);
    AudioManager::Instance->Play(FxType::GAME_OBJECTIVE_COMPLETED, FxPlayMode::FRAME, 0.5f);
    // The tick swells to 1.8 and settles at 1, its normal size.
    Timeline()
        .Then(Animate(tickImage).Scale(1.8f, 0.2).Eased(Ease::OutSine))
        .Then(Animate(tickImage).Scale(1, 0.1).Eased(Ease::InOutSine));
    Motions::Pulse(*this, *iconImage);
}

void ObjectiveSlot::PlayParticles()
{
    starsPS->Play();
    circlesPS->Play();
}
