/*
 * A pooled row that shows one help reward and passes a tap on Claim up to the MenuModule_Lives
 * among its parents, which does the claiming.
 */
#include "social/lives/ExtraLifeEntry.h"

#include "social/common/SocialParts.h"
#include "social/lives/MenuModule_Lives.h"

void ExtraLifeEntry::Initialize(const Wire::HelpReward& reward)
{
    rewardID = reward.helpID.Str();
    description->SetText(reward.helpFromNickname.Str());
    // A claimed row ends its last use with a fade to nothing, so a reused one must drop that tween
    // and become opaque again.
    KillTweens(&GetNode());
    GetNode().alpha = 1;
    GetNode().BringToFront();
}

void ExtraLifeEntry::Build()
{
    GetNode().Add<ui::LayoutBox>().fillsWidth = true;
    const ui::Element row = kit::ListRow({
        kit::Icon("icons/heart_gift", 140).Bind(heart),
        ui::Column({
                       kit::Heading("Extra Life", 54).FillWidth().Align(ui::Anchor::Left),
                       SocialParts::Subtitle(description).Name("Sender").FontSize(38).Height(46),
                   })
            .FillWidth(),
        kit::SmallButton("Claim").OnClick(this, &ExtraLifeEntry::ClaimClicked),
    });
    ui::Mount(GetNode(), row.Height(170));
}

void ExtraLifeEntry::ClaimClicked()
{
    GetNode().GetInParents<MenuModule_Lives>()->OnClaimLifeClicked(*this);
}
