/*
 * Shows the player's rank, the time left and the ranking of the group. On opening, the rosette
 * gets the cached rank; the base class then triggers LoadGroup, and the answer replaces the rank
 * and fills the list.
 */
#include "events/competitions/HeavenTrialDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/dialogs/DownloadUpdateDialog.h"
#include "events/common/EventParts.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"

ui::Element HeavenTrialDialog::Layout()
{
    return kit::Window("Heaven Trial",
                       {
                           EventParts::Header("pictures/header_heaven_trial", timeText).Add(PositionFrame()),
                           kit::Paragraph("Win challenges to collect crowns!", 44),
                           Well(ui::Stack().With<LeaderboardsContents_HeavenTrial>().Bind(heavenTrialContents)),
                       })
        .Gap(22)
        .Add(CloseButton());
}

void HeavenTrialDialog::OnAwake()
{
    Backend::API::OnHeavenTrialGroupUsersReceived.Subscribe(this, &HeavenTrialDialog::OnGroupReceived);
}

void HeavenTrialDialog::InAnimationStarted()
{
    CompetitionDialog::InAnimationStarted();
    // A snapshot taken on opening, not a running countdown.
    timeText->SetText(PlayerData::Instance->HeavenTrialTimeLeft());
    ShowPosition(PlayerData::Instance->HeavenTrialCachedRank());
}

void HeavenTrialDialog::LoadGroup()
{
    heavenTrialContents->SetLoading(true);
    Backend::API::RequestHeavenTrialGroup();
}

void HeavenTrialDialog::OnGroupReceived(const Backend::DataStructures::HeavenTrialGroupUsers& group)
{
    // Stands before the success check, which returns early, so that this status can still lead to
    // the update dialog.
    if (group.statusCode == Backend::StatusCode::LEVEL_TOO_LOW) {
        Hide();
        DialogManager::Show<DownloadUpdateDialog>();
    }
    if (!group.Succeeded()) {
        return;
    }
    // Only a real place is cached. If 12 is cached and the answer says 0, the cache keeps 12 while
    // the call below hides the rosette.
    if (group.rankingPosition > 0) {
        PlayerData::Instance->SetHeavenTrialCachedRank(group.rankingPosition);
    }
    ShowPosition(group.rankingPosition);
    FillRanking(*heavenTrialContents, group.users);
}
