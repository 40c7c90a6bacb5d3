/*
 * Puts a search field above a list of teams and asks the backend for matches. The button and the
 * field's submission both lead to Search, which checks the connection and the name before anything
 * is sent.
 */
#include "social/teams/TeamSearch.h"

#include "engine/base/Utf8.h"
#include "engine/ui/TextField.h"
#include "online/packets/StringUtils.h"
#include "social/common/Toast.h"
#include "social/teams/LeaderboardsContents_Teams.h"

namespace {

constexpr int FIELD_LIMIT = 30;

} // namespace

void TeamSearch::Build()
{
    const ui::Element bar = kit::Card({
        kit::Field("Team name", FIELD_LIMIT).Name("SearchField").Bind(input),
        kit::TileButton("icons/search", Tone::Green, 120).Name("Find").OnClick(this, &TeamSearch::Search),
    });
    const ui::Element results = ui::Stack({
        PagePanel(contents, "No team of that name was found."),
        SocialParts::Notice("pictures/mascot_idle", "Looking for your friends?\nType the name of their team.")
            .Bind(hint),
    });
    ui::Mount(GetNode(), ui::Column({bar.FillWidth(), results.Fill()}).Fill().Gap(14));
}

void TeamSearch::OnCreated()
{
    // No request goes out until the player searches, so the list must not start as loading.
    contents->SetLoading(false);
    input->onSubmitted.Subscribe(this, &TeamSearch::Search);
}

void TeamSearch::Search()
{
    if (!Toast::CheckOnline()) {
        return;
    }
    // Yields the complaint to show, or nothing if the name will do. A refused name leaves the hint
    // and any earlier results as they are.
    if (const auto complaint = Backend::StringUtils::ValidateTeamName(input->GetText())) {
        Toast::Show(*complaint, 70);
        return;
    }
    hint->SetActive(false);
    // Otherwise the notice of an earlier fruitless search would stand while the new one is under
    // way.
    contents->HideNoResults();
    Backend::API::SearchTeams({.requestString = utf8::Trim(input->GetText())}, contents->Receiver(),
                              WhileAlive(this, [](Backend::StatusCode) { Toast::Show(Toast::TRY_AGAIN); }));
}
