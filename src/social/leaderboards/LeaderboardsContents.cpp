#include "social/leaderboards/LeaderboardsContents.h"

#include "online/backend/API.h"
#include "social/common/SocialParts.h"

namespace {

/// Fades its node in while the backend is out of reach, to say why a spinner keeps turning.
class ShownWhileOffline final : public Component {
    void Update() override
    {
        const bool online = Backend::API::HasInternetConnectionAndServerOnline();
        GetNode().alpha = online ? 0 : Clamp01(GetNode().alpha + Time::Delta());
    }
};

ui::Element OfflineNote()
{
    return ui::Row({kit::Icon("icons/cloud_offline", 96), kit::Label("Waiting for a connection...", 44)})
        .Gap(16)
        .Alpha(0)
        .With<ShownWhileOffline>();
}

} // namespace

void LeaderboardsContents::SetLoading(bool loading)
{
    contentHolder->SetActive(!loading);
    spinner->SetActive(loading);
    if (loading) {
        HideNoResults();
    }
}

bool LeaderboardsContents::BeginLoad(bool force)
{
    if (!force && !IsReadyToRefill()) {
        return false;
    }
    SetPreviousRefillTime(Time::Now());
    if (rows->Count() == 0) {
        SetLoading(true);
    }
    return true;
}

void LeaderboardsContents::ShowNoResults()
{
    if (noResults) {
        noResults->SetActive(true);
        KillTweens(noResults);
        noResults->SetScale(0.7f);
        Animate(noResults).Scale(1, 1).Eased(Ease::OutElastic);
    }
}

void LeaderboardsContents::HideNoResults()
{
    if (noResults) {
        noResults->SetActive(false);
    }
}

void LeaderboardsContents::MountList(const ui::Element& list)
{
    const ui::Element waiting = ui::Column({SocialParts::Spinner()}).Gap(20).Hidden().Bind(spinner);
    const ui::Element panel = ui::Stack({list.Bind(contentHolder).Bind(rows), waiting}).Fill();
    if (!noResultsText.empty()) {
        waiting.Add(OfflineNote());
        const ui::Element notice = SocialParts::Notice("pictures/mascot_thinking", noResultsText);
        panel.Add(ui::Stack({notice}).Name("NoResults").Fill().Hidden().Bind(noResults));
    }
    ui::Mount(GetNode(), panel);
    if (noResults) {
        rows->padding.bottom = SocialParts::PAGE_FOOT;
    }
}

void LeaderboardsContents::OnCreated()
{
    if (noResults) {
        SetLoading(true);
    }
}
