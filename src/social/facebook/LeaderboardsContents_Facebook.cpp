#include "social/facebook/LeaderboardsContents_Facebook.h"

#include "engine/scene/Camera.h"
#include "online/backend/Utils.h"
#include "online/facebook/FacebookAPI.h"
#include "social/facebook/FacebookProfilePlaceholderEntry.h"

namespace {

/// On a lower screen the invitation to log in needs all the room.
constexpr float HEIGHT_FOR_MASCOT = 1700;

} // namespace

void FacebookProfileUIEntry::Fill(const Wire::FacebookCredentials& profile)
{
    backendUser = profile.backendUser.value();
    ShowPlayer(backendUser, profile.fbName.Str());
    picture->Show(backendUser);
    levelNumber->SetText(std::to_string(backendUser.currentLevel));
    crownsText->SetText(std::to_string(backendUser.heavenTrialStarsTotal));
}

void FacebookProfileUIEntry::Build()
{
    MountPlayerRow({
        Portrait(picture),
        NameBlock(),
        Crowns(crownsText),
        SocialParts::Figure("Level", levelNumber),
    });
}

void LeaderboardsContents_Facebook::ShowPlaceholder()
{
    SetLoading(false);
    HideNoResults();
    contentHolder->SetActive(false);
    placeholderPanel->SetActive(true);
    fbCoinsClaimedWrapper->SetActive(Backend::FacebookAPI::FBCoinsClaimed());
    fbCoinsNotClaimedWrapper->SetActive(!Backend::FacebookAPI::FBCoinsClaimed());
}

void LeaderboardsContents_Facebook::SetLoading(bool loading)
{
    LeaderboardsContents::SetLoading(loading);
    placeholderPanel->SetActive(false);
}

Backend::API::Completion<Wire::FacebookCredentialsList> LeaderboardsContents_Facebook::Receiver()
{
    return WhileAlive(this, [this](Wire::FacebookCredentialsList reply) {
        if (reply.Succeeded() && Backend::FacebookAPI::IsLoggedIn()) {
            std::erase_if(reply.profiles, [](const auto& profile) { return !profile.backendUser; });
            Backend::Utils::MarkLocalUser(reply.profiles);
            Fill(std::move(reply.profiles));
        }
    });
}

void LeaderboardsContents_Facebook::Build()
{
    LeaderboardsContentsOf::Build();
    const ui::Element gift = ui::Row({
        kit::Icon("icons/coins_3", 150),
        kit::Label("Connect now and get\n300 free coins!", 52),
    });
    const ui::Element invitation = ui::Column({
        kit::LightParagraph("See how your friends are doing, and keep your progress safe."),
        ui::Stack({
            gift.Name("CoinsNotClaimed").Gap(20).Hidden().Bind(fbCoinsNotClaimedWrapper),
            kit::Label("Your friends are waiting!", 52).Hidden().Bind(fbCoinsClaimedWrapper),
        }),
        kit::Button("icons/friends", "Connect", Tone::Blue)
            .Name("FacebookLogin")
            .Width(520)
            .OnClick(this, Backend::FacebookAPI::LoginWithWebsiteDialog),
    });
    if (Camera::CanvasSize().y >= HEIGHT_FOR_MASCOT) {
        invitation.Behind(kit::Icon("pictures/mascot_waving", 320));
    }
    ui::Mount(GetNode(), ui::Column({
                                        ui::Stack().FillWidth().With<FacebookProfilePlaceholderEntry>(),
                                        ui::Stack({invitation.Width(860).Gap(20).ShrinkToFit()}).Fill(),
                                    })
                             .Fill()
                             .Padding({0, 0, 0, SocialParts::PAGE_FOOT})
                             .Bind(placeholderPanel));
}
