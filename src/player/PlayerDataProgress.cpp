/*
 * Answers what the player has unlocked, seen and claimed. One-time marks are stored per name of
 * the type, feature unlocks compare the current level with a required one, and the piggy bank's
 * stars and coins come from one tier, so they change together.
 */
#include "core/util/PlatformUtils.h"
#include "level/LevelManager.h"
#include "player/PlayerData.h"

namespace {

constexpr int ADS_REQUIRED_LEVEL = 16;
constexpr int PIGGY_BANK_APPLE_BONUS = 50;

struct PiggyBankTier {
    int stars;
    int coins;
};

PiggyBankTier TierOf(int level)
{
    switch (level) {
    case 2: return {35, 350};
    case 3: return {45, 450};
    // Level 1 and any level without a case of its own get this tier.
    default: return {30, 300};
    }
}

bool HasReached(int level)
{
    // The required level itself is enough: the ads requirement is met at 16 and not at 15.
    return LevelManager::GetCurrentLevelNumber() >= level;
}

} // namespace

bool PlayerData::IsNewUserPowerAlreadyClaimed(NewUserPowerTutorialType type) const
{
    // The mark depends on the text NameOf gives, so a changed name would lose the marks already
    // stored.
    return PlayerKeys::USER_POWER_ALREADY_CLAIMED.IsSet(NameOf(type));
}

void PlayerData::SetNewUserPowerAlreadyClaimed(NewUserPowerTutorialType type)
{
    PlayerKeys::USER_POWER_ALREADY_CLAIMED.Set(NameOf(type));
}

// Kept apart from the claimed mark: setting one leaves the other as it is.
bool PlayerData::IsNewUserPowerAlreadyPresented(NewUserPowerTutorialType type) const
{
    return PlayerKeys::USER_POWER_FEATURE_ALREADY_PRESENTED.IsSet(NameOf(type));
}

void PlayerData::SetNewUserPowerAlreadyPresented(NewUserPowerTutorialType type)
{
    PlayerKeys::USER_POWER_FEATURE_ALREADY_PRESENTED.Set(NameOf(type));
}

bool PlayerData::IsLevelFeatureAlreadyPresented(LevelTutorialType type) const
{
    return PlayerKeys::LEVEL_FEATURE_ALREADY_PRESENTED.IsSet(NameOf(type));
}

void PlayerData::SetLevelFeatureAlreadyPresented(LevelTutorialType type)
{
    PlayerKeys::LEVEL_FEATURE_ALREADY_PRESENTED.Set(NameOf(type));
}

bool PlayerData::IsLevelChestClaimedAtCurrentLevel() const
{
    // Compares level numbers, so a chest claimed at level 20 no longer counts as claimed at 21,
    // with no reset needed.
    return GetLevelChestClaimedLevel() == LevelManager::GetCurrentLevelNumber();
}

void PlayerData::SetLevelChestClaimedAtCurrentLevel()
{
    PlayerKeys::LEVEL_CHEST_CLAIMED_AT.Set(LevelManager::GetCurrentLevelNumber());
}

int PlayerData::GetPiggyBankRequiredStars() const
{
    return TierOf(PiggyBankLevel()).stars;
}

int PlayerData::GetPiggyBankCoinsCount() const
{
    // At piggy bank level 2 this gives 350 coins, or 400 on Apple platforms; the required stars do
    // not depend on the platform.
    return TierOf(PiggyBankLevel()).coins + (PlatformUtils::isApple() ? PIGGY_BANK_APPLE_BONUS : 0);
}

bool PlayerData::MeetsFreeTimedBoostersRequirements()
{
    return HasReached(FREE_TIMED_BOOSTERS_REQUIRED_LEVEL);
}

bool PlayerData::MeetsFreeSpinningWheelRequirements()
{
    return HasReached(FREE_SPIN_REQUIRED_LEVEL);
}

bool PlayerData::MeetsAdsLevelRequirements()
{
    return HasReached(ADS_REQUIRED_LEVEL);
}

bool PlayerData::MeetsStarClashLevelRequirements()
{
    return HasReached(STAR_CLASH_REQUIRED_LEVEL);
}

bool PlayerData::MeetsTeamsLevelRequirements()
{
    return HasReached(TEAMS_REQUIRED_LEVEL);
}

bool PlayerData::MeetsMedalQuestLevelRequirements()
{
    return HasReached(MEDAL_QUEST_REQUIRED_LEVEL);
}

bool PlayerData::MeetsFriendlyFunLevelRequirements()
{
    return HasReached(FRIENDLY_FUN_REQUIRED_LEVEL);
}

bool PlayerData::MeetsLevelRushLevelRequirements()
{
    return HasReached(LEVEL_RUSH_REQUIRED_LEVEL);
}

bool PlayerData::MeetsShopSpecialOfferRequirements()
{
    return HasReached(SHOP_SPECIAL_OFFER_REQUIRED_LEVEL);
}

bool PlayerData::MeetsPiggyBankLevelRequirements()
{
    return HasReached(PIGGY_BANK_REQUIRED_LEVEL);
}

// CheckDailyChallenge asks this only for the button glow; the quest itself rotates below the
// required level too.
bool PlayerData::MeetsDailyChallengeRequirements()
{
    return HasReached(DAILY_CHALLENGE_REQUIRED_LEVEL);
}
