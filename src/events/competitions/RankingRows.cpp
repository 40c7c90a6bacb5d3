/*
 * Builds and fills the part of a row that both competitions share. MountRankingRow binds the prize
 * and score nodes and ShowStanding writes to them, so a row must be mounted before it is filled.
 */
#include "events/competitions/RankingRows.h"

#include "events/rewards/ServerPrize.h"
#include "online/packets/CompetitionRules.h"

void RankingRow::MountRankingRow(const ui::Element& identity, Sprite scoreIcon)
{
    const ui::Element count = kit::Label("", 34).Size(100, 42).At(8, -30).Name("Prize").Bind(prizeText);
    const ui::Element score =
        kit::Plate({kit::Icon(std::move(scoreIcon), 54), kit::Label("", 42).Fill().Bind(scoreText)});
    MountRow({
        identity,
        kit::Icon({}, 90).Margin({-10, 0, -4, 0}).Bind(prizeIcon).Add(count),
        score.Name("Score").Size(160, 68).Padding(10, 0).Gap(2),
    });
}

void RankingRow::ShowStanding(const Wire::BackendUser& user, int score)
{
    ShowPlayer(user, user.nickname.Str());
    scoreText->SetText(std::to_string(score));
    const auto type = Backend::PrizeForPosition(user.position);
    // The count is a child of the icon, so a place without a prize hides both.
    prizeIcon->SetActive(type.has_value());
    if (type) {
        const ServerPrize& prize = ServerPrize::Of(*type);
        prizeIcon->sprite = prize.picture;
        // A prize of 100 coins reads "100"; one without coins gets the fixed text.
        prizeText->SetText(prize.coins > 0 ? std::to_string(prize.coins) : "x5");
    }
}
