/*
 * Measures what the player owns and reads prizes off the screen, so that tests can compare a
 * payout with what was advertised. CurrentStock takes the measure, and WithShown adds to it what
 * TypeShownBy and CountShownBy recognise in each prize node. Prizes must be read before they are
 * claimed, while their nodes still exist.
 */
#include "events/EventsSupport.h"

#include "core/assets/GlobalAssets.h"
#include "player/PlayerData.h"

namespace {

// Rounds up, so the few seconds a test takes do not cost a minute: 9 min 50 s left still counts as
// 10.
int MinutesOf(bool running, platform::TimeSpan left)
{
    return running ? static_cast<int>(std::ceil(left.TotalSeconds() / 60)) : 0;
}

} // namespace

Stock CurrentStock()
{
    PlayerData& player = *PlayerData::Instance;
    // The keys must match NameOf, as WithShown looks them up with at(), which throws on an unknown
    // name.
    return {{"COINS", player.GetCoins()},
            {"LIVES", player.GetHealth()},
            {"ROCKET", player.GetBoosterCount(BoosterType::ROCKET)},
            {"BARREL", player.GetBoosterCount(BoosterType::BARREL)},
            {"STAR", player.GetBoosterCount(BoosterType::STAR)},
            {"WAND", player.GetUserPowerCount(UserPowerType::WAND)},
            {"BOOMERANG", player.GetUserPowerCount(UserPowerType::BOOMERANG)},
            {"BOWLING_BALL", player.GetUserPowerCount(UserPowerType::BOWLING_BALL)},
            {"SHUFFLE", player.GetUserPowerCount(UserPowerType::SHUFFLE)},
            {"BOLT_POWER", MinutesOf(player.BoltPowerEnabled(), player.GetBoltPowerFinishTime())},
            {"COOKIE_POWER", MinutesOf(player.CookiePowerEnabled(), player.GetCookiePowerFinishTime())}};
}

Stock WithShown(Stock stock, const std::vector<Node*>& prizes)
{
    for (Node* prize : prizes) {
        const RewardType type = TypeShownBy(*prize);
        if (prize->GetInChildren<Text>()->GetText() == "MAX") {
            // A refill sets the lives to the maximum whatever they were, so nothing is added.
            stock["LIVES"] = PlayerData::RENEW_MAX_HEALTH;
        } else if (type == RewardType::TIMED_BOOSTERS) {
            // One picture stands for both timed powers.
            stock["BOLT_POWER"] += CountShownBy(*prize);
            stock["COOKIE_POWER"] += CountShownBy(*prize);
        } else if (type != RewardType::MOVES) {
            stock.at(NameOf(type)) += CountShownBy(*prize);
        }
    }
    return stock;
}

RewardType TypeShownBy(Node& prize)
{
    std::optional<RewardType> shown;
    prize.Visit([&shown](Node& part) {
        const auto* image = part.Get<Image>();
        for (int i = 0; image && i < REWARD_TYPE_COUNT; ++i) {
            const auto type = static_cast<RewardType>(i);
            if (image->sprite == GlobalAssets::GetSpinWheelRewardSprite(type) ||
                image->sprite == GlobalAssets::GetRewardIcon(type)) {
                // The first match stays, except that LIFE_FULL gives way to a later type with the
                // same picture.
                shown = shown && shown != RewardType::LIFE_FULL ? shown : type;
            }
        }
    });
    // Throws when no part shows a known picture.
    return shown.value();
}

int CountShownBy(Node& prize)
{
    const std::string& text = prize.GetInChildren<Text>()->GetText();
    // Reads "x5" as 5 and "500 Coins" as 500, since stoi stops at the first character that is no
    // digit.
    return std::stoi(text.substr(text.starts_with('x') ? 1 : 0));
}

void Hammer(Game& game, std::string_view path)
{
    game.Until([&] { return game.CanTap(path); });
    // Looked up once, because the first tap may already remove the control.
    const Vec2 place = game.Find(path).Position();
    // A reply can close the dialog between two taps, and the next would press whatever lies under it.
    for (int tap = 0; tap < 3 && game.Dialog(); ++tap) {
        game.TapAt(place);
    }
}

void StartSmallLevel(Game& game)
{
    game.DraftLevel({"bbg", "grr", "yy#"});
    game.StartLevel();
}
