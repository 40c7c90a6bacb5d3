/*
 * Lets the player pick a country from the backend's table and sends the choice. The list is filled
 * once the opening animation has ended. A tapped row calls SelectButtonClicked on the dialog,
 * which covers the list and sends the request; an accepted reply goes through Adopt into
 * PlayerData, and the base class then closes the dialog or reports the failure.
 */
#include "social/profile/ChooseCountryDialog.h"

#include "core/assets/GlobalAssets.h"
#include "online/packets/Countries.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"
#include "social/common/Wire.h"

#include <algorithm>

namespace {

// Takes the country from the reply, not from the tapped row. It touches nothing of the dialog, as
// it may run after that has closed.
void Adopt(const Wire::ChangeCountryResponse& reply)
{
    PlayerData::Instance->ChangeCountry(reply.country.Str());
}

} // namespace

void ChooseCountryUIEntry::Fill(const std::string& country)
{
    card->SetName(country);
    countryName->SetText(country);
    countryFlag->sprite = GlobalAssets::LoadCountryFlag(country);
    // Set both ways, so a row filled again with another country does not keep an old tick.
    currentMark->SetActive(country == PlayerData::Instance->GetCachedCountry());
}

void ChooseCountryUIEntry::Build()
{
    const ui::Element row = kit::ListRow({
        SocialParts::Flag(countryFlag),
        // Shrunk rather than cut short, since every name in the table fits so.
        kit::Heading("", 48).FillWidth().Height(58).Align(ui::Anchor::Left).Bind(countryName),
        kit::Icon("icons/tick", 64).Name("Current").Hidden().Bind(currentMark),
    });
    ui::Mount(GetNode(), kit::Pressable(row).Fill().OnClick(this, &ChooseCountryUIEntry::OnClick).Bind(card));
}

void ChooseCountryUIEntry::OnClick()
{
    // The label doubles as the value to send, so it must hold the exact name from the table,
    // without decoration or shortening.
    GetNode().GetInParents<ChooseCountryDialog>()->SelectButtonClicked(countryName->GetText());
}

void ChooseCountryDialog::SelectButtonClicked(const std::string& countryName)
{
    if (CheckOnline()) {
        ToggleLoading(true);
        Backend::API::SendChangeCountry({.country = countryName}, OnReply(Adopt), OnError());
    }
}

ui::Element ChooseCountryDialog::Layout()
{
    const ui::Element countries = kit::Inset({
        List::Element(6, {12, 6, 12, 6}).Name("Countries").Bind(chooseCountryScrollView),
        SocialParts::BusyCover().Bind(loading),
    });
    return kit::Window("Country",
                       {
                           kit::Paragraph("Which flag do you play for?"),
                           countries.Padding(4, 8).Height(SocialParts::DialogListHeight(640)),
                       })
        .Add(CloseButton().Bind(hideButton));
}

void ChooseCountryDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    std::vector<std::string> names;
    names.reserve(std::size(Backend::AVAILABLE_COUNTRIES));
    for (const Backend::Country& country : Backend::AVAILABLE_COUNTRIES) {
        names.emplace_back(country.name);
    }
    // The tick is no use to a player whose country lies below the first screenful.
    const auto current = std::ranges::find(names, PlayerData::Instance->GetCachedCountry());
    // Worked out before the names are moved into the list, since begin and end would no longer fit
    // the iterator afterwards. The third name gives 2, and a country that is not in the table
    // gives -1.
    const int currentIndex = current == names.end() ? -1 : static_cast<int>(current - names.begin());
    chooseCountryScrollView->SetItems(std::move(names));
    chooseCountryScrollView->ScrollToRow(currentIndex);
}
