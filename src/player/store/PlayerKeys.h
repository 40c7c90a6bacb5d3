/*
 * Declares the entries of the player's saved state as constants that couple a storage text with a
 * value type and, where given, a default and a range. The constants hold no player data
 * themselves: `PlayerProperties` and other code read and write through their `Get` and `Set`.
 * Several features spread over more than one entry, such as a flag with a date or a reward type
 * with its count, and nothing here ties those together. A count with a range also belongs in
 * `RANGED`, as each one here does, or a start would not bring it back within bounds.
 */
#pragma once

#include "core/types/QuestType.h"
#include "core/types/RewardType.h"
#include "online/packets/Limits.h"
#include "online/packets/PendingRewardType.h"
#include "player/store/StoredKey.h"

#include <array>

/// Everything that is stored about the player. Saved games depend on these texts, even where one differs from its
/// constant.
namespace PlayerKeys {

inline constexpr Range COINS{0, 999'999};
// Shared by the three boosters and the four user powers, so a change here moves the limit of all
// seven.
inline constexpr Range ITEMS{0, 99'999};

/// Read and written by `LevelManager`.
inline constexpr IntKey CURRENT_LEVEL_NUMBER{"CURRENT_LEVEL_NUMBER", 1, {1, Backend::Limits::HEAVEN_TRIAL_LEVEL}};

// App, account and device.
inline constexpr StringKey ACCESS_TOKEN_KEY{"PROD_ServerAccessToken"};
// Kept as text, not as a `DateKey`, so it has no date functions such as `TimeLeft`.
inline constexpr StringKey INSTALLATION_DATE_KEY{"PROD_InstallationDate"};
// True by default, so a device with nothing stored counts as opened for the first time.
inline constexpr BoolKey APP_OPENED_FIRST_TIME_KEY{"PROD_APP_OPENED_FIRST_TIME_KEY", true};
// The text ends in `_KEY` although the constant does not. Matching them up would lose the stored
// acceptance.
inline constexpr BoolKey APP_TERMS_OF_USE_ACCEPTED{"PROD_APP_TERMS_OF_USE_ACCEPTED_KEY"};
inline constexpr BoolKey GAME_IN_PROGRESS_KEY{"PROD_GAME_IN_PROGRESS_KEY"};
inline constexpr BoolKey BOOSTERS_INTRODUCTION_SHOWN_KEY{"PROD_BOOSTERS_INTRODUCTION_SHOWN_KEY"};
// On until something else is stored.
inline constexpr BoolKey NOTIFICATIONS_ENABLED{"PROD_NOTIFICATIONS_ENABLED", true};
inline constexpr IntKey LIVES_REFILL_NOTIFICATION_ID_KEY{"PROD_LIVES_REFILL_NOTIF_KEY", -500};
inline constexpr BoolKey ONESIGNAL_USERID_SET{"PROD_ONESIGNAL_USERID_SET"};
inline constexpr BoolKey ONESIGNAL_PERMISSION_REQUEST_DISPLAYED{"PROD_ONESIGNAL_PERMISSION_REQUEST_DISPLAYED"};
inline constexpr BoolKey APPSFLYER_USERID_SET{"PROD_APPSFLYER_USERID_SET"};
// The text is in mixed case, unlike its neighbours; a stored claim is found only under this
// spelling.
inline constexpr BoolKey FB_COINS_CLAIMED_KEY{"PROD_FacebookCoinsClaimed"};
inline constexpr BoolKey IS_PAYING_USER{"PROD_IS_PAYING_USER"};
inline constexpr BoolKey PLAYER_RATE_US_ALREADY_CLICKED{"PROD_PLAYER_RATE_US_ALREADY_CLICKED_KEY"};
inline constexpr IntKey MOVES_VERSION{"PROD_MOVES_VERSION", 17};
inline constexpr DateKey PREVIOUS_LOGIN_TIME_KEY{"PROD_PREVIOUS_LOGIN_TIME_KEY"};

// Lives, coins, boosters, user powers, chests and level feature flags.
inline constexpr IntKey REMAINING_HEALTH_COUNT{"PROD_PLAYER_REMAINING_HEALTH_COUNT", 5, {0, 99}};
inline constexpr DateKey NEXT_HEALTH_TIME{"PROD_PLAYER_NEXT_HEALTH_TIME"};
inline constexpr IntKey REMAINING_COINS_COUNT{"PROD_PLAYER_REMAINING_COINS_COUNT", 0, COINS};
// A new player holds three of each booster but none of the user powers below.
inline constexpr IntKey BOOSTER_ROCKET_COUNT{"PROD_PLAYER_BOOSTER_ROCKET_COUNT", 3, ITEMS};
inline constexpr IntKey BOOSTER_BARREL_COUNT{"PROD_PLAYER_BOOSTER_BARREL_COUNT", 3, ITEMS};
inline constexpr IntKey BOOSTER_STAR_COUNT{"PROD_PLAYER_BOOSTER_STAR_COUNT", 3, ITEMS};
inline constexpr IntKey USERPOWER_WAND_COUNT{"PROD_PLAYER_USERPOWER_WAND_COUNT", 0, ITEMS};
inline constexpr IntKey USERPOWER_BOOMERANG_COUNT{"PROD_PLAYER_USERPOWER_BOOMERANG_COUNT", 0, ITEMS};
inline constexpr IntKey USERPOWER_BOWLINGBALL_COUNT{"PROD_PLAYER_USERPOWER_BOWLINGBALL_COUNT", 0, ITEMS};
// The count behind `SHUFFLE` in `PlayerProperties`, which goes by another name in storage.
inline constexpr IntKey USERPOWER_SWAP_COUNT{"PROD_PLAYER_USERPOWER_SWAP_COUNT", 0, ITEMS};
// The text is a prefix: after the trailing underscore comes the part that tells one flag from the
// next.
inline constexpr FlagFamily USER_POWER_ALREADY_CLAIMED{"PROD_USER_POWER_ALREADY_CLAIMED_"};
inline constexpr FlagFamily USER_POWER_FEATURE_ALREADY_PRESENTED{"PROD_USER_POWER_FEATURE_ALREADY_PRESENTED_"};
inline constexpr FlagFamily LEVEL_FEATURE_ALREADY_PRESENTED{"PROD_LEVEL_FEATURE_ALREADY_PRESENTED_"};
inline constexpr IntKey LEVEL_CHEST_CLAIMED_AT{"PROD_LEVEL_CHEST_CLAIMED_AT"};
// Only the low end is given, so a start corrects a negative count but this line sets no ceiling.
inline constexpr IntKey STAR_CHEST_CURRENT_STARS{"PROD_STAR_CHEST_CURRENT_STARS", 0, {0}};
// Has no range and is not in `RANGED`, so a start does not correct it.
inline constexpr IntKey STAR_CHEST_STARS_LEFT_TO_GIVE{"PROD_STAR_CHEST_STARS_LEFT_TO_GIVE"};
inline constexpr IntKey CURRENT_LEVEL_ATTEMPTS_KEY{"PROD_CURRENT_LEVEL_ATTEMPTS_KEY"};
inline constexpr IntKey CURRENT_LEVEL_USED_MOVES_KEY{"PROD_CURRENT_LEVEL_USED_MOVES_KEY"};
/// What a won level has earned and the menu has yet to pay: its stars for the star chest, and a medal if the medal
/// quest takes one then. Kept from the moment of the win, so that a game which ends before the menu loses neither.
inline constexpr IntKey WIN_STARS_OWED{"PROD_WIN_STARS_OWED", 0, {0, 3}};
// Separate from the stars owed, so either can be paid and cleared without the other.
inline constexpr BoolKey WIN_MEDAL_OWED{"PROD_WIN_MEDAL_OWED"};
inline constexpr IntKey PIGGYBANK_STARS{"PROD_PIGGYBANK_STARS", 0, {0}};
// Starts at 1, the low end of its range; 0 is not a level.
inline constexpr IntKey PIGGYBANK_LEVEL{"PROD_PIGGYBANK_LEVEL", 1, {1, 3}};

// Timed powers and free items.
inline constexpr BoolKey INFINITE_LIVES_ENABLED{"PROD_INFINITE_LIVES_ENABLED"};
// The flag and the finish time are two entries. Writing one leaves the other, so code that starts
// or ends the power must see to both; the cookie and bolt powers below are laid out the same way.
inline constexpr DateKey INFINITE_LIVES_FINISH_TIME{"PROD_INFINITE_LIVES_FINISH_TIME"};
inline constexpr BoolKey COOKIE_POWER_ENABLED{"PROD_COOKIE_POWER_ENABLED"};
inline constexpr DateKey COOKIE_POWER_FINISH_TIME{"PROD_COOKIE_POWER_FINISH_TIME"};
inline constexpr BoolKey BOLT_POWER_ENABLED{"PROD_BOLT_POWER_ENABLED"};
inline constexpr DateKey BOLT_POWER_FINISH_TIME{"PROD_BOLT_POWER_FINISH_TIME"};
inline constexpr BoolKey FREE_TIMED_BOOSTERS_AVAILABLE{"PROD_FREE_TIMED_BOOSTERS_AVAILABLE"};
// Free items keep the time they start, whereas the timed powers above keep the time they finish.
inline constexpr DateKey FREE_TIMED_BOOSTERS_START_TIME{"PROD_FREE_TIMED_BOOSTERS_START_TIME"};
inline constexpr BoolKey FREE_SPIN_AVAILABLE{"PROD_FREE_SPIN_AVAILABLE"};
inline constexpr DateKey FREE_SPIN_START_TIME{"PROD_FREE_SPIN_START_TIME"};
inline constexpr DateKey DAILY_BONUS_EVENT_OPENED_DAY{"PROD_DAILY_BONUS_EVENT_OPENED_DAY"};
inline constexpr DateKey DAILY_AD_OPENED_DAY{"PROD_DAILY_AD_OPENED_DAY"};
inline constexpr IntKey AD_GOLD_USED_HOUR{"PROD_AD_GOLD_USED_HOUR"};
inline constexpr IntKey AD_GOLD_USED_DAY{"PROD_AD_GOLD_USED_DAY"};

// Event windows, level rush, medal quest, daily challenge and heaven trial.
inline constexpr DateKey EVENT_FRIENDLY_FUN_FINISH_TIME{"PROD_EVENT_FRIENDLY_FUN_FINISH_TIME"};
// Friendly fun, star clash and team chest each have the same four entries: a finish time and three
// separate flags. Nothing here stops running and finished from both being set.
inline constexpr BoolKey EVENT_FRIENDLY_FUN_RUNNING{"PROD_EVENT_FRIENDLY_FUN_RUNNING"};
inline constexpr BoolKey EVENT_FRIENDLY_FUN_FINISHED{"PROD_EVENT_FRIENDLY_FUN_FINISHED"};
inline constexpr BoolKey EVENT_FRIENDLY_FUN_SHOULD_DISPLAY_FINISHED{"PROD_EVENT_FRIENDLY_FUN_SHOULD_DISPLAY_FINISHED"};
inline constexpr DateKey EVENT_STAR_CLASH_FINISH_TIME{"PROD_EVENT_STAR_CLASH_FINISH_TIME"};
inline constexpr BoolKey EVENT_STAR_CLASH_RUNNING{"PROD_EVENT_STAR_CLASH_RUNNING"};
inline constexpr BoolKey EVENT_STAR_CLASH_FINISHED{"PROD_EVENT_STAR_CLASH_FINISHED"};
inline constexpr BoolKey EVENT_STAR_CLASH_SHOULD_DISPLAY_FINISHED{"PROD_EVENT_STAR_CLASH_SHOULD_DISPLAY_FINISHED"};
inline constexpr DateKey EVENT_TEAM_CHEST_FINISH_TIME{"PROD_EVENT_TEAM_CHEST_FINISH_TIME"};
inline constexpr BoolKey EVENT_TEAM_CHEST_RUNNING{"PROD_EVENT_TEAM_CHEST_RUNNING"};
inline constexpr BoolKey EVENT_TEAM_CHEST_FINISHED{"PROD_EVENT_TEAM_CHEST_FINISHED"};
inline constexpr BoolKey EVENT_TEAM_CHEST_SHOULD_DISPLAY_FINISHED{"PROD_EVENT_TEAM_CHEST_SHOULD_DISPLAY_FINISHED"};
inline constexpr IntKey EVENT_TEAM_CHEST_CACHED_ACHIEVED_STARS{"PROD_EVENT_TEAM_CHEST_CACHED_ACHIEVED_STARS"};
inline constexpr IntKey EVENT_TEAM_CHEST_CACHED_REQUIRED_STARS{"PROD_EVENT_TEAM_CHEST_CACHED_REQUIRED_STARS"};
inline constexpr BoolKey IS_LEVEL_RUSH_ACTIVE{"PROD_IS_LEVEL_RUSH_ACTIVE"};
// Four states, 0 to 3. A new state needs a wider range, or a start would bring it back among the
// old ones.
inline constexpr IntKey LEVEL_RUSH_STATE{"PROD_LEVEL_RUSH_STATE", 0, {0, 3}};
inline constexpr DateKey LEVEL_RUSH_FINISH_DATE{"PROD_LEVEL_RUSH_FINISH_DATE"};
inline constexpr BoolKey IS_MEDAL_QUEST_ACTIVE{"PROD_IS_MEDAL_QUEST_ACTIVE"};
// At most 20 medals fit the range; a higher stored count is brought back within it at a start.
inline constexpr IntKey MEDAL_QUEST_MEDALCOUNT{"PROD_MEDAL_QUEST_MEDALCOUNT", 0, {0, 20}};
inline constexpr DateKey MEDAL_QUEST_FINISH_DATE{"PROD_MEDAL_QUEST_FINISH_DATE"};
inline constexpr BoolKey IS_MEDAL_QUEST_REWARD_AVAILABLE{"PROD_IS_MEDAL_QUEST_REWARD_AVAILABLE"};
inline constexpr BoolKey MEDAL_QUEST_PREVIOUS_REWARD_CLAIMED{"PROD_MEDAL_QUEST_PREVIOUS_REWARD_CLAIMED"};
// The enum is stored as its number, so renumbering `RewardType` would change what saved quests
// pay. The four defaults, 5 lives, 4 rockets, 4 wands and 250 coins, hold until
// `GenerateMedalQuestRewards` has written its own.
inline constexpr NumberKey<RewardType> MEDAL_QUEST_REWARD1_KEY{"PROD_MEDAL_QUEST_REWARD1_KEY", RewardType::LIVES};
inline constexpr IntKey MEDAL_QUEST_REWARD1_COUNT_KEY{"PROD_MEDAL_QUEST_REWARD1_COUNT_KEY", 5};
inline constexpr NumberKey<RewardType> MEDAL_QUEST_REWARD2_KEY{"PROD_MEDAL_QUEST_REWARD2_KEY", RewardType::ROCKET};
inline constexpr IntKey MEDAL_QUEST_REWARD2_COUNT_KEY{"PROD_MEDAL_QUEST_REWARD2_COUNT_KEY", 4};
inline constexpr NumberKey<RewardType> MEDAL_QUEST_REWARD3_KEY{"PROD_MEDAL_QUEST_REWARD3_KEY", RewardType::WAND};
inline constexpr IntKey MEDAL_QUEST_REWARD3_COUNT_KEY{"PROD_MEDAL_QUEST_REWARD3_COUNT_KEY", 4};
inline constexpr NumberKey<RewardType> MEDAL_QUEST_REWARD4_KEY{"PROD_MEDAL_QUEST_REWARD4_KEY", RewardType::COINS};
inline constexpr IntKey MEDAL_QUEST_REWARD4_COUNT_KEY{"PROD_MEDAL_QUEST_REWARD4_COUNT_KEY", 250};
inline constexpr IntKey DAILY_CHALLENGE_DAY{"PROD_DAILY_CHALLENGE_DAY"};
inline constexpr BoolKey DAILY_CHALLENGE_REWARD_PENDING{"PROD_DAILY_CHALLENGE_REWARD_PENDING"};
inline constexpr BoolKey DAILY_CHALLENGE_COMPLETED{"PROD_DAILY_CHALLENGE_COMPLETED"};
// Stored as a number too, so the values of `QuestType` must stay fixed.
inline constexpr NumberKey<QuestType> DAILY_CHALLENGE_QUEST_ID{"PROD_DAILY_CHALLENGE_QUEST_ID"};
inline constexpr IntKey DAILY_CHALLENGE_QUEST_PROGRESS{"PROD_DAILY_CHALLENGE_QUEST_PROGRESS"};
inline constexpr BoolKey IS_IN_HEAVEN_TRIAL{"PROD_IS_IN_HEAVEN_TRIAL"};
// The text says STATE where the constant says STAGE, and saved games know only the text.
inline constexpr IntKey HEAVEN_TRIAL_STAGE_NUMBER{"PROD_HEAVEN_TRIAL_STATE_NUMBER"};
inline constexpr StringKey HEAVENTRIAL_LEVELS_STRING{"PROD_HEAVEN_TRIAL_LEVELS_STRING"};
// Holds words, such as the default `7 days`, not a date or a number to count with. Its text still
// says DAYS_LEFT.
inline constexpr StringKey HEAVEN_TRIAL_TIME_LEFT{"PROD_HEAVEN_TRIAL_DAYS_LEFT", "7 days"};
inline constexpr IntKey HEAVEN_TRIAL_RANK{"PROD_HEAVEN_TRIAL_RANK"};

// Weekly reward, shop offers and the stored server reward.
inline constexpr IntKey WEEKLY_REWARD_DAYS_COUNT_KEY{"PROD_WEEKLY_REWARD_DAYS_COUNT_KEY", 0, {0, 7}};
inline constexpr BoolKey WEEKLY_REWARD_AVAILABLE_KEY{"PROD_WEEKLY_REWARD_AVAILABLE_KEY"};
inline constexpr BoolKey WEEKLY_REWARD_DAYS_FIXED{"PROD_WEEKLY_REWARD_DAYS_FIXED"};
inline constexpr BoolKey SHOP_LIMITED_OFFER_ACTIVE{"PROD_SHOP_LIMITED_OFFER_ACTIVE"};
inline constexpr IntKey SHOP_LIMITED_OFFER_ID{"PROD_SHOP_LIMITED_OFFER_ID"};
// -1 equals no day of a calendar, so an offer that has never had a day is not mistaken for one
// that has.
inline constexpr IntKey SHOP_LIMITED_OFFER_DAY{"PROD_SHOP_LIMITED_OFFER_DAY", -1};
inline constexpr IntKey SHOP_SPECIAL_OFFER_REWARD_ID{"PROD_SHOP_SPECIAL_OFFER_REWARD_ID"};
inline constexpr IntKey SHOP_SPECIAL_OFFER_PREVIOUS_DAY{"PROD_SHOP_SPECIAL_OFFER_PREVIOUS_DAY"};
inline constexpr BoolKey SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME{
    "PROD_SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME"};
/// The latest transaction ids, each between spaces. They are saved together with the goods, so a purchase that the
/// store delivers again after a crash is not granted twice.
inline constexpr StringKey GRANTED_TRANSACTIONS{"PROD_GrantedTransactions", " "};
// Set apart from the type below, so an old type can stay behind when no reward is stored any
// longer.
inline constexpr BoolKey SERVER_REWARD_STORED_KEY{"PROD_SERVER_REWARD_STORED_KEY"};
inline constexpr NumberKey<Backend::PendingRewardType> SERVER_REWARD_TYPE_KEY{"PROD_SERVER_REWARD_TYPE_KEY"};
/// A claim that is out, or whose answer was lost: the server may have handed the reward over all the same. It is sent
/// again under its key, which the server answers as it did the first time.
inline constexpr StringKey SERVER_REWARD_CLAIM_ID{"PROD_SERVER_REWARD_CLAIM_ID"};
// Kept apart from `SERVER_REWARD_TYPE_KEY`, so a newly stored reward leaves the type of the open
// claim alone.
inline constexpr NumberKey<Backend::PendingRewardType> SERVER_REWARD_CLAIM_TYPE{"PROD_SERVER_REWARD_CLAIM_TYPE"};
// Must be kept until the claim has its answer: a repeat under a new key would not be known as the
// same claim.
inline constexpr StringKey SERVER_REWARD_CLAIM_KEY{"PROD_SERVER_REWARD_CLAIM_KEY"};

// Rewarded-ad counters.
inline constexpr IntKey AD_LIMIT{"PROD_AD_LIMIT", 2};
// A count for today has meaning only beside the day it belongs to, `PLAY_WITH_AD_USED_DAY`; the
// entry carries no date of its own.
inline constexpr IntKey PLAY_WITH_AD_COUNT_TODAY{"PROD_PLAY_WITH_AD_COUNT_TODAY"};
inline constexpr IntKey PLAY_WITH_AD_USED_ON_LEVEL_TIMES{"PROD_PLAY_WITH_AD_USED_ON_LEVEL_TIMES"};
inline constexpr IntKey PLAY_WITH_AD_USED_DAY{"PROD_PLAY_WITH_AD_USED_DAY", -1};
inline constexpr BoolKey PLAY_WITH_AD_TUTORIAL_DISPLAYED{"PROD_PLAY_WITH_AD_TUTORIAL_DISPLAYED"};
inline constexpr IntKey EXTRA_MOVES_AD_COUNT_TODAY{"PROD_EXTRA_MOVES_AD_COUNT_TODAY"};
inline constexpr BoolKey EXTRA_MOVES_AD_USED{"PROD_EXTRA_MOVES_AD_USED"};
// Goes with `EXTRA_MOVES_AD_COUNT_TODAY` and starts at -1, a day that never comes.
inline constexpr IntKey EXTRA_MOVES_AD_USED_DAY{"PROD_EXTRA_MOVES_AD_USED_DAY", -1};
inline constexpr IntKey ADS_LEFT_KEY{"PROD_ADS_LEFT_KEY", 0, {0, 5}};
inline constexpr IntKey ADS_DAY_KEY{"PROD_ADS_DAY_KEY", -1};

// Profile and team cache.
inline constexpr StringKey PLAYER_CACHED_UUID_KEY{"PROD_PLAYER_CACHED_UUID_KEY"};
inline constexpr StringKey PLAYER_CACHED_NICKNAME_KEY{"PROD_PLAYER_CACHED_NICKNAME_KEY"};
inline constexpr BoolKey PLAYER_NICKNAME_ALREADY_CHANGED{"PROD_PLAYER_NICKNAME_ALREADY_CHANGED_KEY"};
inline constexpr StringKey PLAYER_CACHED_COUNTRY_KEY{"PROD_PLAYER_CACHED_COUNTRY_KEY"};
inline constexpr IntKey PLAYER_STAR_CLASH_POSITION_KEY{"PROD_PLAYER_STAR_CLASH_POSITION_KEY"};
inline constexpr IntKey PREVIOUS_HIGHSCORES_RANK{"PROD_PREVIOUS_HIGHSCORES_RANK"};
// Here the constant has `_KEY` and the text has not.
inline constexpr BoolKey IS_IN_TEAM_KEY{"PROD_IS_IN_TEAM"};
inline constexpr StringKey CACHED_TEAM_NAME_KEY{"PROD_CACHED_TEAM_NAME_KEY"};
inline constexpr StringKey CACHED_TEAM_ID_KEY{"PROD_CACHED_TEAM_ID_KEY"};
inline constexpr IntKey CACHED_TEAM_MEMBER_COUNT_KEY{"PROD_CACHED_TEAM_MEMBER_COUNT_KEY"};
inline constexpr IntKey CACHED_TEAM_FLAG_ID_KEY{"PROD_CACHED_TEAM_FLAG_ID_KEY"};
inline constexpr BoolKey CACHED_IS_TEAM_LEADER_KEY{"PROD_CACHED_IS_TEAM_LEADER_KEY"};
// -1 stands for nothing stored, which keeps it apart from a request for 0 lives.
inline constexpr IntKey REQUESTING_LIVES_VALUE_KEY{"PROD_REQUESTING_LIVES_VALUE_KEY", -1};
inline constexpr StringKey HELP_REWARDS_KEY{"PROD_HELP_REWARDS_KEY"};
/// Set while a claim of lives is out, and kept until it has a final answer. Older saves marked one with this instead.
inline constexpr StringKey HELP_REWARDS_CLAIM_KEY{"PROD_HELP_REWARDS_CLAIM_KEY"};
inline constexpr BoolKey HELP_REWARDS_CLAIM_OUT{"PROD_HELP_REWARDS_CLAIM_OUT"};
inline constexpr StringKey LAST_TEAM_MESSAGE_ID{"PROD_LAST_TEAM_MESSAGE_ID"};

/// The counts that have a range, which a start brings back within it.
inline constexpr std::array RANGED{
    &CURRENT_LEVEL_NUMBER,
    &REMAINING_HEALTH_COUNT,
    &REMAINING_COINS_COUNT,
    &BOOSTER_ROCKET_COUNT,
    &BOOSTER_BARREL_COUNT,
    &BOOSTER_STAR_COUNT,
    &USERPOWER_WAND_COUNT,
    &USERPOWER_BOOMERANG_COUNT,
    &USERPOWER_BOWLINGBALL_COUNT,
    &USERPOWER_SWAP_COUNT,
    &STAR_CHEST_CURRENT_STARS,
    &PIGGYBANK_STARS,
    &PIGGYBANK_LEVEL,
    &LEVEL_RUSH_STATE,
    &MEDAL_QUEST_MEDALCOUNT,
    &WEEKLY_REWARD_DAYS_COUNT_KEY,
    &WIN_STARS_OWED,
    &ADS_LEFT_KEY,
};

} // namespace PlayerKeys
