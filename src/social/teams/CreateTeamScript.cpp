/*
 * Builds the form for founding a team and sends it. The badge and the required level are kept in
 * members that their choosers update, while the two texts are read from the fields when Create is
 * tapped. The request is then checked on the device, the form is covered while the backend works,
 * and a successful reply is handed to TeamMembership::Founded.
 */
#include "social/teams/CreateTeamScript.h"

#include "core/assets/GlobalAssets.h"
#include "core/dialogs/DialogManager.h"
#include "engine/scene/Camera.h"
#include "engine/ui/TextField.h"
#include "level/LevelManager.h"
#include "online/backend/API.h"
#include "online/packets/Limits.h"
#include "online/packets/StringUtils.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"
#include "social/common/Toast.h"
#include "social/teams/SelectBadgeDialog.h"
#include "social/teams/TeamMembership.h"

namespace {

using Backend::Limits::TEAM_LEVEL_STEP;

// In percent of the screen. Used for the messages about the form's own input.
constexpr float MESSAGE_HEIGHT = 15;
/// On a lower screen the form needs all the room.
constexpr float HEIGHT_FOR_BANNER = 1900;
/// Longer than is allowed, so that a text which is too long is refused rather than cut short.
constexpr int NAME_LIMIT = 30;
constexpr int DESCRIPTION_LIMIT = 120;

ui::Element Captioned(std::string caption, const ui::Element& control)
{
    return ui::Column({kit::Heading(std::move(caption), 44), control}).FillWidth().Gap(8);
}

// Returns the first complaint in the order name, description, coins, or nullopt when the team may
// be sent. The coins are only tested here, not taken.
Backend::StringUtils::Complaint Check(const Wire::Team& team)
{
    if (const auto complaint = Backend::StringUtils::ValidateTeamName(team.teamName.Str())) {
        return complaint;
    }
    if (const auto complaint = Backend::StringUtils::ValidateTeamDescription(team.description.Str())) {
        return complaint;
    }
    if (!PlayerData::Instance->HasCoins(TeamMembership::FOUNDING_PRICE)) {
        return "You need 100 coins to create a Team";
    }
    return std::nullopt;
}

} // namespace

void CreateTeamScript::Build()
{
    const ui::Element create = kit::ButtonOf({
        kit::ButtonLabel("Create"),
        kit::Icon(GlobalAssets::UI_COINS, 84),
        kit::ButtonLabel(std::to_string(TeamMembership::FOUNDING_PRICE)),
    });
    // The cover comes last in the panel so that it lies over the fields and buttons while a
    // request is under way.
    const ui::Element form = kit::Panel({
        Captioned("Team Name", kit::Field("Name your team", NAME_LIMIT).Name("TeamName").Bind(teamNameInput)),
        Captioned(
            "Description",
            kit::Field("What is your team like?", DESCRIPTION_LIMIT, 3).Name("Description").Bind(teamDescriptionInput)),
        ui::Row({Captioned("Badge", BadgeChooser()), Captioned("Required Level", LevelChooser())}).FillWidth().Gap(20),
        create.Name("CreateTeam").OnClick(this, &CreateTeamScript::CreateTeamClicked),
        SocialParts::BusyCover().Bind(createTeamLoading),
    });
    const ui::Element page = ui::Column({form.FillWidth().Padding({56, 48, 56, 64}).Gap(24)});
    // A canvas 1900 high still gets the banner, one of 1899 does not.
    if (Camera::CanvasSize().y >= HEIGHT_FOR_BANNER) {
        page.Behind(SocialParts::Banner("pictures/banner_team"));
    }
    ui::Mount(GetNode(), page.Width(Camera::CANVAS_WIDTH - 2 * SocialParts::PAGE_MARGIN)
                             .Gap(14)
                             .Pivot(ui::Anchor::Top)
                             .Dock(ui::Anchor::Top)
                             .ShrinkToFit());
}

// The picture starts from selectedIconID, so the badge shown is the one that would be sent even if
// the player never browses.
ui::Element CreateTeamScript::BadgeChooser()
{
    return ui::Row({
                       ui::Picture(GlobalAssets::GetTeamIcon(selectedIconID)).Size(140, 105).Bind(badgeImage),
                       kit::SmallButton("Browse", Tone::Blue).OnClick(this, &CreateTeamScript::BrowseFlagClicked),
                   })
        .Gap(20);
}

ui::Element CreateTeamScript::LevelChooser()
{
    return ui::Row({
        kit::RoundButton("icons/arrow_left").Name("LevelLeft").OnClick(this, &CreateTeamScript::LevelLeftClicked),
        kit::Heading("1", 68).Name("RequiredLevel").Width(160).Bind(levelText),
        kit::RoundButton("icons/arrow_right").Name("LevelRight").OnClick(this, &CreateTeamScript::LevelRightClicked),
    });
}

void CreateTeamScript::BrowseFlagClicked()
{
    // The selection comes back through a callback that writes to this form, hence WhileAlive.
    DialogManager::Show<SelectBadgeDialog>(WhileAlive(this, [this](int iconID) { OnBadgeSelected(iconID); }));
}

void CreateTeamScript::OnBadgeSelected(int iconID)
{
    selectedIconID = iconID;
    badgeImage->sprite = GlobalAssets::GetTeamIcon(iconID);
}

void CreateTeamScript::LevelLeftClicked()
{
    // The test for exactly 1 relies on the level being 1 plus a whole number of steps. From
    // another start, stepping down could jump past 1.
    if (selectedTeamLevel == 1) {
        Toast::Show("Minimum Team level is 1", MESSAGE_HEIGHT);
    } else {
        SelectLevel(selectedTeamLevel - TEAM_LEVEL_STEP);
    }
}

void CreateTeamScript::LevelRightClicked()
{
    // The next step is compared, not the present level: at 1, the player must have reached 1 +
    // TEAM_LEVEL_STEP to go up. Reaching it exactly is enough.
    if (LevelManager::GetCurrentLevelNumber() < selectedTeamLevel + TEAM_LEVEL_STEP) {
        Toast::Show("Team level cannot be higher than your level", MESSAGE_HEIGHT);
    } else {
        SelectLevel(selectedTeamLevel + TEAM_LEVEL_STEP);
    }
}

// Keeps the number and its label together. Both arrows go through here, after they have checked
// the limits.
void CreateTeamScript::SelectLevel(int level)
{
    selectedTeamLevel = level;
    levelText->SetText(std::to_string(level));
}

void CreateTeamScript::CreateTeamClicked()
{
    // A snapshot of the form, so the team that is checked is the very one that is sent.
    const Wire::Team team{.teamName = teamNameInput->GetText(),
                          .iconID = selectedIconID,
                          .requiredLevel = selectedTeamLevel,
                          .description = teamDescriptionInput->GetText()};
    if (const auto complaint = Check(team)) {
        Toast::Show(*complaint, MESSAGE_HEIGHT);
    } else {
        CreateTeam(team);
    }
}

void CreateTeamScript::CreateTeam(const Wire::Team& teamRequest)
{
    createTeamLoading->SetActive(true);
    // Shared by the reply and the error callback, so the form is freed on either path. It does
    // nothing once the form is gone.
    const Action uncover = WhileAlive(this, [this] { createTeamLoading->SetActive(false); });
    // Captures no pointer to the form, so a team that was founded is still recorded when the
    // player has left the page meanwhile.
    const auto onReply = [uncover](const Wire::Team& reply) {
        uncover();
        if (reply.Succeeded()) {
            TeamMembership::Founded(reply);
        } else {
            Toast::Show(Toast::TRY_AGAIN);
        }
    };
    Backend::API::CreateTeam(teamRequest, onReply, [uncover](Backend::StatusCode) { uncover(); });
}
