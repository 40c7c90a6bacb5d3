#include "social/leaderboards/LeaderboardsContents.h"

void LeaderboardsContents::SetLoading(bool loading)
{
    contentHolder->SetActive(!loading);
    spinner->SetActive(loading);
}

void LeaderboardsContents::MountList(const ui::Element& list)
{
    ui::Mount(GetNode(), ui::Stack({list.Bind(contentHolder), kit::Spinner().Hidden().Bind(spinner)}).Fill());
}
