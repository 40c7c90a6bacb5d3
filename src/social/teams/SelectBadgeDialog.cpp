/*
 * Lays out all team badges in a scrolling grid of four columns and hands the tapped one to the
 * callback given to Initialize.
 */
#include "social/teams/SelectBadgeDialog.h"

#include "core/assets/GlobalAssets.h"
#include "engine/ui/ScrollView.h"
#include "online/packets/Countries.h"
#include "social/common/SocialParts.h"

ui::Element SelectBadgeDialog::Layout()
{
    // The position in TEAM_BADGES is itself the icon ID, so reordering that table changes which ID
    // a badge stands for.
    const ui::Elements cells = ui::Repeat(static_cast<int>(Backend::TEAM_BADGES.size()), [this](int iconID) {
        return kit::Pressable(ui::Picture(GlobalAssets::GetTeamIcon(iconID)).Size(160, 120))
            .Name(std::string(Backend::TEAM_BADGES[iconID].name))
            .OnClick(this, [this, iconID] { OnBadgeClicked(iconID); });
    });
    const ui::Element badges = kit::Inset({ui::Scroll(ui::Grid(4, cells).Gap(22).Padding(0, 20))});
    return kit::Window("Team Badge", {badges.Padding(4, 8).Height(SocialParts::DialogListHeight(560))})
        .Add(CloseButton());
}

void SelectBadgeDialog::OnBadgeClicked(int iconID)
{
    // Calling an empty std::function throws, so a dialog without a callback just closes.
    if (onFlagSelected) {
        onFlagSelected(iconID);
    }
    Hide();
}
