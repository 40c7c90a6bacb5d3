/*
 * Shows the card of one player. Initialize keeps the data of the row that was tapped, and once the
 * dialog has opened the backend is asked for the ranks, stars and last visit. The body stays
 * hidden behind the waiting sign until a successful reply has filled it, so no half-empty card is
 * seen.
 */
#include "social/profile/PlayerInfoDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/dialogs/DialogManager.h"
#include "online/backend/API.h"
#include "social/common/ProfilePicture.h"
#include "social/common/SocialParts.h"
#include "social/teams/TeamInfoDialog.h"

using namespace SocialParts;

// Must run before the opening animation ends, because the request is made with the stored user's
// ID. A player without a team gets no Team button.
void PlayerInfoDialog::Initialize(const Wire::BackendUser& player)
{
    user = player;
    teamInfoButton->SetActive(!user.teamID.IsNullOrEmpty());
    Rearrange();
}

ui::Element PlayerInfoDialog::Layout()
{
    const ui::Element buttons = ui::Row({
        kit::Button("Team", Tone::Blue)
            .Name("TeamInfo")
            .Width(320)
            .OnClick(this, &PlayerInfoDialog::TeamInfoClicked)
            .Bind(teamInfoButton),
        kit::Button("Continue").Width(430).OnClick(this, &PlayerInfoDialog::Hide),
    });
    return kit::Window("Player",
                       {
                           ui::Stack({Body().Hidden().Bind(wrapper), Waiting().Bind(loading)}).FillWidth(),
                           buttons.Gap(20),
                       })
        .Add(CloseButton());
}

ui::Element PlayerInfoDialog::Body()
{
    const ui::Element identity = ui::Column({
        NameLabel(name, 64).Name("Name"),
        ui::Row({Flag(countryFlagImage, 72), NameLabel(countryText, 40).Name("Country")}).FillWidth().Gap(14),
    });
    // The country rank is given no icon, as its picture is the player's flag, which arrives with
    // the reply. That is why this one statistic has its image bound.
    const ui::Element statistics = ui::Grid(2, {
                                                   Statistic("icons/quest_levels", "Level", level),
                                                   Statistic("icons/star", "Total Stars", totalStars),
                                                   Statistic("icons/world", "World Rank", worldRank),
                                                   Statistic({}, "Country Rank", countryRank).Bind(countryFlag2Image),
                                                   Statistic("icons/crown", "Crowns", heavenTrialStarsTotal),
                                                   Statistic("icons/stopwatch", "Last Seen", lastSeen),
                                               });
    return ui::Column({
                          ui::Row({ProfilePicture::Element(200).Bind(profileImage), identity.FillWidth().Gap(10)})
                              .FillWidth()
                              .Gap(28),
                          statistics.Gap(14),
                          kit::Note("", 30).Name("UserID").FillWidth().Height(40).Bind(userIDText),
                      })
        .FillWidth()
        .Gap(22);
}

void PlayerInfoDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    // The reply may come after the dialog is gone. WhileAlive drops it then, since the handler
    // writes to the dialog's own texts.
    Backend::API::GetPlayerInfo(user.userID.Str(),
                                WhileAlive(this, [this](const auto& reply) { OnPlayerInfo(reply); }));
    profileImage->Show(user);
}

// Mixes two sources: name, country, level and ID come from the stored user, while ranks, stars,
// crowns and last visit come from the reply.
void PlayerInfoDialog::OnPlayerInfo(const Wire::PlayerInfoResponse& reply)
{
    if (!reply.Succeeded()) {
        return;
    }
    name->SetText(user.nickname.Str());
    countryText->SetText(user.country.Str());
    countryFlagImage->sprite = countryFlag2Image->sprite = GlobalAssets::LoadCountryFlag(user.country.Str());
    level->SetText(std::to_string(user.currentLevel));
    worldRank->SetText(std::to_string(reply.worldRank));
    countryRank->SetText(std::to_string(reply.countryRank));
    totalStars->SetText(std::to_string(reply.totalStars));
    heavenTrialStarsTotal->SetText(std::to_string(reply.heavenTrialStarsTotal));
    lastSeen->SetText(reply.lastSeen.Str());
    userIDText->SetText("User ID: " + user.userID.Str());
    // Swapped last, when every text and both flags are in place.
    loading->SetActive(false);
    wrapper->SetActive(true);
}

// Reached through a button that is hidden when the team ID is empty, so there is an ID to pass on.
void PlayerInfoDialog::TeamInfoClicked()
{
    Hide();
    DialogManager::Show<TeamInfoDialog>(user.teamID.Str());
}
