#include "social/leaderboards/LeaderboardsContents.h"

#include "social/common/SocialParts.h"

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
    const ui::Element waiting = SocialParts::Waiting().Hidden().Bind(spinner);
    const ui::Element panel = ui::Stack({list.Bind(contentHolder).Bind(rows), waiting}).Fill();
    if (!noResultsText.empty()) {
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
    SetLoading(true);
}
