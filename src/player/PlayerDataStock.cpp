/*
 * Keeps the counts of coins, boosters, user powers and ads left. Adding or removing stock passes
 * through Sum, which holds the result in range, then through the setter, and is reported to
 * analytics last. The ads count is refilled when it is read on a new day, and is not reported.
 */
#include "online/analytics/MorvexFirebase.h"
#include "online/analytics/MorvexTenjin.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

constexpr const char* COINS_CURRENCY = "COINS";

/// A sum that cannot wrap round.
int Sum(std::int64_t count, std::int64_t change)
{
    // 5 with a change of -8 gives 0, and the largest int plus 1 stays the largest int. The
    // arguments are 64 bits wide so that the addition itself fits.
    return static_cast<int>(std::clamp<std::int64_t>(count + change, 0, std::numeric_limits<int>::max()));
}

void ReportSpent(const std::string& currency, int count, std::string_view eventPrefix)
{
    MorvexFirebase::LogVirtualCurrencySpent(currency, count);
    std::string event(eventPrefix);
    // COINS becomes spend_coins here, while Firebase gets the name unchanged. Letters pass as
    // unsigned char because tolower is undefined for most negative values.
    std::ranges::transform(currency, std::back_inserter(event),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    MorvexTenjin::TrackEvent(event, count);
}

} // namespace

void PlayerData::SetCoins(int coins)
{
    PlayerKeys::REMAINING_COINS_COUNT.Set(coins);
    OnCoinsChanged.Raise();
}

void PlayerData::AddCoins(int coins)
{
    SetCoins(Sum(GetCoins(), coins));
    MorvexFirebase::LogVirtualCurrencyEarned(COINS_CURRENCY, coins);
}

void PlayerData::RemoveCoins(int coins)
{
    // Widened before the minus, because the smallest int has no positive counterpart of the same
    // width.
    SetCoins(Sum(GetCoins(), -std::int64_t{coins}));
    ReportSpent(COINS_CURRENCY, coins, "spend_");
}

const IntKey& PlayerData::BoosterToKey(BoosterType type)
{
    switch (type) {
    case BoosterType::BARREL: return PlayerKeys::BOOSTER_BARREL_COUNT;
    case BoosterType::STAR: return PlayerKeys::BOOSTER_STAR_COUNT;
    // A type without a case of its own shares the rocket count.
    default: return PlayerKeys::BOOSTER_ROCKET_COUNT;
    }
}

void PlayerData::SetBoosterCount(BoosterType type, int count)
{
    BoosterToKey(type).Set(count);
    OnBoosterCountChanged.Raise(type);
}

void PlayerData::AddBooster(BoosterType type, int count)
{
    SetBoosterCount(type, Sum(GetBoosterCount(type), count));
    MorvexFirebase::LogVirtualCurrencyEarned(NameOf(type), count);
}

void PlayerData::RemoveBooster(BoosterType type)
{
    SetBoosterCount(type, Sum(GetBoosterCount(type), -1));
    ReportSpent(NameOf(type), 1, "spend_booster_");
}

const IntKey& PlayerData::UserPowerToKey(UserPowerType type)
{
    switch (type) {
    case UserPowerType::BOOMERANG: return PlayerKeys::USERPOWER_BOOMERANG_COUNT;
    case UserPowerType::BOWLING_BALL: return PlayerKeys::USERPOWER_BOWLINGBALL_COUNT;
    case UserPowerType::SHUFFLE: return PlayerKeys::USERPOWER_SWAP_COUNT;
    default: return PlayerKeys::USERPOWER_WAND_COUNT;
    }
}

void PlayerData::SetUserPowerCount(UserPowerType type, int count)
{
    // Raises no event, unlike SetBoosterCount.
    UserPowerToKey(type).Set(count);
}

void PlayerData::AddUserPower(UserPowerType type, int count)
{
    SetUserPowerCount(type, Sum(GetUserPowerCount(type), count));
    MorvexFirebase::LogVirtualCurrencyEarned(NameOf(type), count);
}

void PlayerData::RemoveUserPower(UserPowerType type)
{
    SetUserPowerCount(type, Sum(GetUserPowerCount(type), -1));
    ReportSpent(NameOf(type), 1, "spend_userpower_");
}

int PlayerData::GetAdsLeft()
{
    // Any difference in the day number refills, so going from 31 to 1 counts as a new day too.
    if (const int today = TimeManager::TimeNow().Day(); PlayerKeys::ADS_DAY_KEY.Get() != today) {
        PlayerKeys::ADS_LEFT_KEY.Set(DEFAULT_ADS_REFILL);
        PlayerKeys::ADS_DAY_KEY.Set(today);
    }
    return PlayerKeys::ADS_LEFT_KEY.Get();
}

void PlayerData::DecreaseAdsLeft()
{
    // Read through GetAdsLeft so that a new day's refill comes first; otherwise the decrease would
    // be lost to the refill at the next read.
    PlayerKeys::ADS_LEFT_KEY.Set(Sum(GetAdsLeft(), -1));
}
