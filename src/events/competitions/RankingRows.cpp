#include "events/competitions/RankingRows.h"

#include "core/assets/GlobalAssets.h"
#include "core/util/MathUtils.h"
#include "events/rewards/ServerPrize.h"
#include "online/packets/CompetitionRules.h"

#include <fmt/format.h>

namespace {

constexpr int LAST_GOLD_PLACE = 3;

} // namespace

RankingRow::Kind RankingRow::KindOf(const BackendUser& user)
{
    if (user.position <= LAST_GOLD_PLACE) {
        return Kind::GOLD;
    }
    return Backend::PrizeForPosition(user.position) ? Kind::ICON : Kind::NORMAL;
}

void RankingRow::MountRow(const ui::Element& identity, Sprite scoreIcon)
{
    const ui::Element number = kit::Label("", 46).Size(70, 56).Name("PositionNumber").Bind(positionText);
    const ui::Element place =
        kind == Kind::GOLD ? kit::Icon({}, 100).Bind(rosette).Add(number.At(0, 7)) : ui::Stack({number});
    const ui::Element prize = ui::Stack().Size(100, 96);
    if (kind != Kind::NORMAL) {
        prize.Add(kit::Icon({}, 90).Bind(prizeIcon))
            .Add(kit::Label("", 34).Size(100, 42).At(8, -30).Name("Prize").Bind(prizeText));
    }
    const ui::Element score =
        kit::Plate({kit::Icon(std::move(scoreIcon), 54), kit::Label("", 42).Fill().Bind(scoreText)});
    ui::Mount(GetNode(),
              kit::ListRow({place.Width(100), identity, prize, score.Name("Score").Size(166, 68).Padding(10, 0).Gap(2)})
                  .Padding({14, 6, 22, 18})
                  .Gap(10)
                  .Fill()
                  .Bind(panel));
}

void RankingRow::FillRow(const BackendUser& user, int score)
{
    panel->Get<Image>()->color =
        user.IsMine ? Lerp(kit::ShadesOf(Tone::Green).light, Color::White(), 0.3f) : Color::White();
    positionText->SetText(MathUtils::GetStringNumber(user.position));
    nickname->SetText(user.nickname.Str());
    scoreText->SetText(MathUtils::GetStringNumber(score));
    if (kind == Kind::GOLD) {
        rosette->sprite = user.position > 0 ? Sprite(fmt::format("icons/rank_{}", user.position)) : Sprite();
    }
    if (kind != Kind::NORMAL) {
        FillPrize(user.position);
    }
}

ui::Element RankingRow::Nickname()
{
    return kit::Heading("", 44)
        .FillWidth()
        .Height(54)
        .Align(ui::Anchor::Left)
        .Ellipsis()
        .Name("Nickname")
        .Bind(nickname);
}

void RankingRow::FillPrize(int position)
{
    prizeIcon->sprite = {};
    prizeText->SetText("");
    if (const auto type = Backend::PrizeForPosition(position)) {
        const ServerPrize& prize = ServerPrize::Of(*type);
        prizeIcon->sprite = prize.picture;
        prizeText->SetText(prize.coins > 0 ? std::to_string(prize.coins) : "x5");
    }
}

void StarClashRow::Fill(const BackendUser& user)
{
    FillRow(user, user.starClashStars);
    flagImage->sprite = GlobalAssets::LoadCountryFlag(user.country.Str());
    country->SetText(user.country.Str());
}

void StarClashRow::Build()
{
    const ui::Element origin = ui::Row({
        ui::Picture().Size(46, 34).Bind(flagImage),
        kit::Note("", 32).FillWidth().Height(40).Align(ui::Anchor::Left).Ellipsis().Name("Country").Bind(country),
    });
    MountRow(ui::Column({Nickname(), origin.Gap(10).FillWidth()}).FillWidth(), "icons/star");
}
