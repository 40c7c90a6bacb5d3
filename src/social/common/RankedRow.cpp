#include "social/common/RankedRow.h"

#include "core/assets/GlobalAssets.h"
#include "core/dialogs/DialogManager.h"
#include "social/profile/PlayerInfoDialog.h"

#include <fmt/format.h>

namespace {

constexpr int HONOURED_PLACES = 3;

} // namespace

void RankedRow::MountRow(const ui::Elements& parts, Action onTap)
{
    const ui::Element place = ui::Stack({
        ui::Picture().Size(112).At(0, -8).Bind(rosette),
        kit::Heading("", 46).Name("Position").Size(84, 60).Bind(positionText),
    });
    const ui::Element row = kit::ListRow({place.Width(84)}).Add(parts).Fill().Bind(card);
    if (onTap) {
        kit::Pressable(row).OnClick(this, std::move(onTap)).Do([](Node& node) {
            node.Get<ButtonBase>()->scaleOnClick = false;
        });
    }
    ui::Mount(GetNode(), row);
}

ui::Element RankedRow::NameLine()
{
    return SocialParts::NameLabel(nameText).Name("Name");
}

ui::Element RankedRow::NameBlock()
{
    return ui::Column({NameLine(), SocialParts::Subtitle(smallPrintText)}).FillWidth();
}

ui::Element RankedRow::NameBlockWithFlag()
{
    const ui::Element origin = ui::Row({SocialParts::Flag(flagImage, 46), SocialParts::Subtitle(smallPrintText)});
    return ui::Column({NameLine(), origin.Gap(10).FillWidth()}).FillWidth();
}

void RankedRow::ShowName(const std::string& name, std::string_view smallPrint)
{
    card->SetName(name);
    nameText->SetText(name);
    if (smallPrintText) {
        smallPrintText->SetText(smallPrint);
    }
}

void RankedRow::ShowPlace(int position, bool honours)
{
    const bool honoured = honours && position >= 1 && position <= HONOURED_PLACES;
    rosette->sprite = honoured ? Sprite(fmt::format("icons/rank_{}", position)) : Sprite();
    positionText->style = honoured ? kit::Outlined(44) : kit::Engraved(46);
    positionText->SetText(std::to_string(position));
}

void RankedRow::Highlight(bool highlighted)
{
    card->Get<Image>()->color = Lerp(Color::White(), kit::ShadesOf(Tone::Green).light, highlighted ? 0.7f : 0.0f);
}

void RankedRow::ShowPlayer(const Wire::BackendUser& user, const std::string& name)
{
    ShowName(name, user.country.Str());
    ShowPlace(user.position);
    Highlight(user.IsMine);
    if (flagImage) {
        flagImage->sprite = GlobalAssets::LoadCountryFlag(user.country.Str());
    }
}

void PlayerRow::OpenPlayerInfo()
{
    DialogManager::Show<PlayerInfoDialog>(backendUser);
}

void PlayerRow::MountPlayerRow(const ui::Elements& parts)
{
    MountRow(parts, [this] { OpenPlayerInfo(); });
}

ui::Element PlayerRow::Portrait(Ref<ProfilePicture>& picture)
{
    const ui::Element flag = SocialParts::Flag(flagImage, 54).Pin(ui::Anchor::BottomRight, {-14, 14});
    return ProfilePicture::Element(108).Bind(picture).Add(flag);
}

ui::Element PlayerRow::Crowns(Ref<Text>& count)
{
    return ui::Stack({kit::Icon("icons/crown", 84).At(0, 16), kit::Label("", 38).Size(110, 46).At(0, -30).Bind(count)})
        .Name("Crowns")
        .Size(104);
}
