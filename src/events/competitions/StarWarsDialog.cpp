/*
 * Shows the player's place, a countdown and the group's ranking under a header with turning stars.
 * The cached place bridges the wait: it is shown on opening, then the base class calls LoadGroup,
 * and a successful answer replaces the place and fills the list. Layout must have bound the texts
 * and the list before those steps run.
 */
#include "events/competitions/StarWarsDialog.h"

#include "events/common/EventParts.h"
#include "events/common/TwirlingStar.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

constexpr const char* RUNNING_TEXT = "Collect stars to get amazing rewards!";
// Used both before a start and after a finish, since either makes the running flag in Layout
// false.
constexpr const char* FINISHED_TEXT = "Star Clash event will begin soon!";

} // namespace

ui::Element StarWarsDialog::Layout()
{
    // The finished state overrides the running one, so the invitation to collect stars disappears
    // even if both are reported.
    const bool running = PlayerData::Instance->IsStarClashRunning() && !PlayerData::Instance->IsStarClashFinished();
    const ui::Element header = EventParts::Header("pictures/header_star_clash", timeText)
                                   .Add(TwirlingStar("icons/star_white", 44).At(-300, 96))
                                   .Add(TwirlingStar("icons/star_white", 30).At(-170, 112))
                                   .Add(TwirlingStar("icons/star_white", 38).At(260, 100))
                                   .Add(PositionFrame());
    return kit::Window("Star Clash",
                       {
                           header,
                           kit::Paragraph(running ? RUNNING_TEXT : FINISHED_TEXT, 44),
                           Well(ui::Stack().With<LeaderboardsContents_StarWars>().Bind(starWarsContents)),
                       })
        .Gap(22)
        .Add(CloseButton());
}

void StarWarsDialog::OnAwake()
{
    Backend::API::OnStarClashGroupUsersReceived.Subscribe(this, &StarWarsDialog::OnGroupReceived);
}

void StarWarsDialog::InAnimationStarted()
{
    CompetitionDialog::InAnimationStarted();
    EventParts::FollowCountdown(*timeText, TimeManager::NextTimeClashString, TimeManager::OnStarClashTimeTextChanged);
    ShowPosition(PlayerData::Instance->GetCachedStarClashPosition());
}

void StarWarsDialog::LoadGroup()
{
    // Set before the request goes out; in the opposite order, an answer that came at once would be
    // covered by the loading state again.
    starWarsContents->SetLoading(true);
    Backend::API::RequestStarClashGroup();
}

void StarWarsDialog::OnGroupReceived(const Backend::DataStructures::StarClashGroupUsers& group)
{
    // A failed answer changes nothing, so the cached place stays visible.
    if (!group.Succeeded()) {
        return;
    }
    ShowPosition(group.rankingPosition);
    FillRanking(*starWarsContents, group.users);
}
