/*
 * Shows one reward as a list row. `Build` stacks the row's face, a hidden purple gift card and a
 * burst, and binds a ref to each; `Initialize` writes into the bound texts and icon, so it needs a
 * built row.
 */
#include "player/rewards/RewardUIItem.h"

#include "core/assets/GlobalAssets.h"
#include "core/effects/ParticlePresets.h"

namespace {

constexpr float WIDTH = 760;
constexpr float HEIGHT = 160;

} // namespace

ui::Element RewardUIItem::Row()
{
    return ui::Stack().Name("RewardRow").Size(WIDTH, HEIGHT).With<RewardUIItem>();
}

void RewardUIItem::Initialize(const RewardItem& item)
{
    nameText->SetText(item.rewardName);
    // A count of 3 reads `x3`, while full lives have no number to show.
    countText->SetText(item.rewardType == RewardType::LIFE_FULL ? "" : fmt::format("x{}", item.rewardCount));
    iconImage->sprite = GlobalAssets::GetRewardIcon(item.rewardType);
}

void RewardUIItem::Build()
{
    const ui::Element face = kit::ListRow({
        kit::Icon({}, 110).Bind(iconImage),
        kit::Heading("", 54).Name("Reward").FillWidth().Bind(nameText),
        kit::Label("", 60).Name("Count").Width(140).Bind(countText),
    });
    ui::Mount(GetNode(),
              ui::Stack({
                            face.Fill().Bind(front),
                            kit::Card({kit::Icon("icons/gift_red", 110)}, Tone::Purple).Fill().Hidden().Bind(back),
                            kit::Particles(ParticlePresets::StarBurst(WIDTH)).Bind(blastPS),
                        })
                  .Size(WIDTH, HEIGHT));
}
