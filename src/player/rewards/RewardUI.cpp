/*
 * Shows one reward on a card. `Build` mounts the face and binds the refs, and `Initialize` then
 * writes into the bound texts and icon, so the card must be built first. The burst is a sibling of
 * the card rather than its child, which is why it is moved along in `LateUpdate` and destroyed by
 * hand.
 */
#include "player/rewards/RewardUI.h"

#include "core/assets/GlobalAssets.h"
#include "core/effects/ParticlePresets.h"

ui::Element RewardUI::Card()
{
    return ui::Stack().Name("RewardCard").Size(WIDTH, HEIGHT).With<RewardUI>();
}

void RewardUI::Initialize(const RewardItem& item)
{
    title->SetText(item.rewardName);
    // Full lives come from the level chest with a count of 1, which would mislead as a number.
    count->SetText(item.rewardType == RewardType::LIFE_FULL ? "MAX" : std::to_string(item.rewardCount));
    image->sprite = GlobalAssets::GetRewardIcon(item.rewardType);
}

void RewardUI::Build()
{
    using namespace ParticlePresets;
    const ui::Element face = ui::Stack({
        kit::Particles(OnDemand(SparkleTrail(WIDTH))).Bind(followPS),
        ui::Picture("pictures/card_front").Size(WIDTH, HEIGHT),
        kit::Icon({}, 180).At(0, 30).Bind(image),
        kit::Label("", 72).Name("Count").Size(190, 80).At(0, -110).Bind(count),
        kit::Label("", 48).Name("Reward").Size(WIDTH, 64).At(0, HEIGHT / 2 + 34).Bind(title),
        kit::Particles(OnDemand(Sparkles({WIDTH, HEIGHT}))).Bind(constantPS),
    });
    ui::Mount(GetNode(), face.Size(WIDTH, HEIGHT));

    // The card has shrunk to nothing by the time it bursts, so the burst stands beside it and only follows its place.
    poofPS = GetNode().Parent()->AddChild("Poof").Add<ParticleSystem>(StarBurst(2 * WIDTH));

    warpAnimation = GetNode().Add<FloatingWarpAnimation>(2.0f, 2.4f);
    warpAnimation->SetEnabled(false);
    moveAnimation = GetNode().Add<FloatingMoveAnimation>(3.0f, 2.2f);
    moveAnimation->SetEnabled(false);
}

void RewardUI::LateUpdate()
{
    poofPS->GetNode().SetPosition(GetNode().Position());
}

void RewardUI::OnDestroyed()
{
    // The ref is empty if the card goes before `Build` has run.
    if (poofPS) {
        poofPS->GetNode().Destroy();
    }
}
