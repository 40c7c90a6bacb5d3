/*
 * Runs one card through its states: invisible, dealt face down, then either revealed or discarded.
 * Build stacks the front, back, title and glints inside a body that starts at scale 0, and the
 * public methods only animate those parts. Deal has to come first, as it makes the body visible.
 */
#include "events/daily/DailyBonusUIItem.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/motion/Decorations.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"

namespace {

constexpr Vec2 SIZE{218, 296};

} // namespace

Tween DailyBonusUIItem::Deal()
{
    // The idle warping and the glints wait until the card has fully popped in.
    return EventMotions::PopIn(*this, *body, 0.5, Ease::OutBack).OnComplete([this] {
        warpAnimation->SetEnabled(true);
        constantPS->Play();
    });
}

void DailyBonusUIItem::RevealAsChosen()
{
    AudioManager::Instance->Play(FxType::REWARD_POP);
    EventMotions::PopIn(*this, *titleWrapper, 1, Ease::OutElastic).Delayed(0.1);
    EventMotions::PopIn(*this, *imageWrapper, 1, Ease::OutElastic);
    // The back shrinks away while the front, built at scale 0, pops in; this stands in for a flip.
    Animate(bgWrapper).Scale(0.0f, 0.3);
    // Replaces the sparse glints with sparkles over an area 1.3 times the card, about 283 by 385.
    constantPS->emitter = ParticlePresets::Sparkles(SIZE * 1.3f);
    constantPS->Play();
}

void DailyBonusUIItem::Discard()
{
    AudioManager::Instance->Play(FxType::UI_CARD_FLY_2);
    // Idle motion and running tweens are ended first, so that nothing works against the shrinking.
    EventMotions::Stop(*warpAnimation);
    KillTweens(body);
    Animate(body).Scale(0.0f, 0.2).OnComplete([this] { poofps->Play(); });
}

void DailyBonusUIItem::Build()
{
    Emitter glints = ParticlePresets::OnDemand(ParticlePresets::Sparkles(SIZE));
    glints.rate = 1.5f;
    const ui::Element face = ui::Stack({
        EventParts::Glory(520),
        ui::Picture("pictures/card_front").Size(SIZE.x, SIZE.y),
        kit::Icon(GlobalAssets::GetRewardIcon(reward.rewardType), 140).At(0, 24),
        kit::Label(std::to_string(reward.rewardCount)).At(0, -86),
    });
    // The front and title start at scale 0 and stay unseen until RevealAsChosen. The title sits at
    // -296 / 2 - 24 = -172, just past the card's edge.
    const ui::Element card = ui::Stack({
        face.Scale(0).Bind(imageWrapper),
        ui::Picture("pictures/card_back").Size(SIZE.x, SIZE.y).Bind(bgWrapper),
        kit::Label(reward.rewardName, 44).Size(250, 60).At(0, -SIZE.y / 2 - 24).Scale(0).Bind(titleWrapper),
        kit::Particles(glints).Bind(constantPS),
    });
    ui::Stack({EventMotions::Warping(card, warpAnimation)}).Scale(0).Bind(body).Build(GetNode());
    // Built beside the body and not inside it, because the burst plays once the body has shrunk to
    // 0.
    kit::Particles(ParticlePresets::StarBurst(SIZE.y * 1.3f)).Bind(poofps).Build(GetNode());
}
