/*
 * Offers the stored player state as typed getters and setters, each of which passes straight to
 * one key in `PlayerKeys`. The class has no fields, so every instance sees the same storage, and a
 * getter asks its key again at each call. Setters replace the whole value and touch no other
 * entry, which leaves related entries, such as a count and its day, for the caller to keep in
 * step. No rule is applied at this level beyond what the key itself does.
 */
#pragma once

#include "player/store/PlayerKeys.h"

/// The part of `PlayerData` that is plain storage. A setter that is missing here has a rule, and is in `PlayerData`.
class PlayerProperties {
public:
    // App, account and device.
    std::string InstallationDate() const { return PlayerKeys::INSTALLATION_DATE_KEY.Get(); }
    // Takes a view, so a literal or a `std::string` passes without a temporary; the text getters
    // return a `std::string` of their own that later writes do not alter.
    void SetInstallationDate(std::string_view value) { PlayerKeys::INSTALLATION_DATE_KEY.Set(value); }
    // True until false is stored, since the key's default is true. Reading does not flip it, so
    // the caller has to clear it once the first start is over.
    bool IsAppOpenedFirstTime() const { return PlayerKeys::APP_OPENED_FIRST_TIME_KEY.Get(); }
    void SetIsAppOpenedFirstTime(bool value) { PlayerKeys::APP_OPENED_FIRST_TIME_KEY.Set(value); }
    bool AreTermsAccepted() const { return PlayerKeys::APP_TERMS_OF_USE_ACCEPTED.Get(); }
    void SetAreTermsAccepted(bool value) { PlayerKeys::APP_TERMS_OF_USE_ACCEPTED.Set(value); }
    // Nothing here resets the flag when a game ends; whoever set it has to.
    bool IsGameInProgress() const { return PlayerKeys::GAME_IN_PROGRESS_KEY.Get(); }
    void SetIsGameInProgress(bool value) { PlayerKeys::GAME_IN_PROGRESS_KEY.Set(value); }
    bool IsBoostersIntroductionShown() const { return PlayerKeys::BOOSTERS_INTRODUCTION_SHOWN_KEY.Get(); }
    void SetIsBoostersIntroductionShown(bool value) { PlayerKeys::BOOSTERS_INTRODUCTION_SHOWN_KEY.Set(value); }
    // Defaults to true, so only a stored false turns notifications off.
    bool NotificationsEnabled() const { return PlayerKeys::NOTIFICATIONS_ENABLED.Get(); }
    void SetNotificationsEnabled(bool value) { PlayerKeys::NOTIFICATIONS_ENABLED.Set(value); }
    bool OneSignalUserIDSet() const { return PlayerKeys::ONESIGNAL_USERID_SET.Get(); }
    void SetOneSignalUserIDSet(bool value) { PlayerKeys::ONESIGNAL_USERID_SET.Set(value); }
    // Records that the request was displayed, not how it was answered.
    bool OneSignalPermissionRequestDisplayed() const
    {
        return PlayerKeys::ONESIGNAL_PERMISSION_REQUEST_DISPLAYED.Get();
    }
    void SetOneSignalPermissionRequestDisplayed(bool value)
    {
        PlayerKeys::ONESIGNAL_PERMISSION_REQUEST_DISPLAYED.Set(value);
    }
    bool AppsFlyerUserIDSet() const { return PlayerKeys::APPSFLYER_USERID_SET.Get(); }
    void SetAppsFlyerUserIDSet(bool value) { PlayerKeys::APPSFLYER_USERID_SET.Set(value); }
    bool IsPayingUser() const { return PlayerKeys::IS_PAYING_USER.Get(); }
    void SetIsPayingUser(bool value) { PlayerKeys::IS_PAYING_USER.Set(value); }
    int MovesVersion() const { return PlayerKeys::MOVES_VERSION.Get(); }
    void SetMovesVersion(int value) { PlayerKeys::MOVES_VERSION.Set(value); }

    // Lives, coins, boosters, user powers, chests and level feature flags.
    int BARREL() const { return PlayerKeys::BOOSTER_BARREL_COUNT.Get(); }
    // Writes a new total, not an amount to add: with 3 barrels, granting 2 takes
    // `SetBARREL(BARREL() + 2)` and stores 5. The key's range ends at 99,999. The other item
    // setters here work alike.
    void SetBARREL(int value) { PlayerKeys::BOOSTER_BARREL_COUNT.Set(value); }
    // The booster, which has nothing to do with the stars of the star chest further down.
    int STAR() const { return PlayerKeys::BOOSTER_STAR_COUNT.Get(); }
    void SetSTAR(int value) { PlayerKeys::BOOSTER_STAR_COUNT.Set(value); }
    int BOOMERANG() const { return PlayerKeys::USERPOWER_BOOMERANG_COUNT.Get(); }
    void SetBOOMERANG(int value) { PlayerKeys::USERPOWER_BOOMERANG_COUNT.Set(value); }
    int BOWLING_BALL() const { return PlayerKeys::USERPOWER_BOWLINGBALL_COUNT.Get(); }
    void SetBOWLING_BALL(int value) { PlayerKeys::USERPOWER_BOWLINGBALL_COUNT.Set(value); }
    // Stored under `USERPOWER_SWAP_COUNT`; looking for a shuffle key finds none.
    int SHUFFLE() const { return PlayerKeys::USERPOWER_SWAP_COUNT.Get(); }
    void SetSHUFFLE(int value) { PlayerKeys::USERPOWER_SWAP_COUNT.Set(value); }
    // The stars left to give are a second counter below. Moving some from one to the other takes a
    // write to each, as nothing is added or subtracted here.
    int GetStarChestStarsCount() const { return PlayerKeys::STAR_CHEST_CURRENT_STARS.Get(); }
    void SetStarChestStarsCount(int value) { PlayerKeys::STAR_CHEST_CURRENT_STARS.Set(value); }
    int GetStarChestStarsLeftToGive() const { return PlayerKeys::STAR_CHEST_STARS_LEFT_TO_GIVE.Get(); }
    void SetStarChestStarsLeftToGive(int value) { PlayerKeys::STAR_CHEST_STARS_LEFT_TO_GIVE.Set(value); }
    // Attempts and used moves concern the current level, yet this class does not clear them when
    // the level changes; the caller writes both.
    int GetCurrentLevelAttempts() const { return PlayerKeys::CURRENT_LEVEL_ATTEMPTS_KEY.Get(); }
    void SetCurrentLevelAttempts(int value) { PlayerKeys::CURRENT_LEVEL_ATTEMPTS_KEY.Set(value); }
    int GetCurrentLevelUsedMoves() const { return PlayerKeys::CURRENT_LEVEL_USED_MOVES_KEY.Get(); }
    void SetCurrentLevelUsedMoves(int value) { PlayerKeys::CURRENT_LEVEL_USED_MOVES_KEY.Set(value); }
    // Reading does not settle the debt. Whoever pays the stars must store 0, or the same stars
    // would be paid again; the medal below works the same way.
    int WinStarsOwed() const { return PlayerKeys::WIN_STARS_OWED.Get(); }
    void SetWinStarsOwed(int value) { PlayerKeys::WIN_STARS_OWED.Set(value); }
    bool IsWinMedalOwed() const { return PlayerKeys::WIN_MEDAL_OWED.Get(); }
    void SetIsWinMedalOwed(bool value) { PlayerKeys::WIN_MEDAL_OWED.Set(value); }
    int PiggyBankStars() const { return PlayerKeys::PIGGYBANK_STARS.Get(); }
    void SetPiggyBankStars(int value) { PlayerKeys::PIGGYBANK_STARS.Set(value); }
    // 1 to 3, and 1 before anything is stored.
    int PiggyBankLevel() const { return PlayerKeys::PIGGYBANK_LEVEL.Get(); }
    void SetPiggyBankLevel(int value) { PlayerKeys::PIGGYBANK_LEVEL.Set(value); }

    // Timed powers and free items.
    bool InfiniteLivesEnabled() const { return PlayerKeys::INFINITE_LIVES_ENABLED.Get(); }
    // Changes the flag alone. `INFINITE_LIVES_FINISH_TIME` stays as it was, and the cookie and
    // bolt setters leave their finish times likewise.
    void SetInfiniteLivesEnabled(bool value) { PlayerKeys::INFINITE_LIVES_ENABLED.Set(value); }
    // Returns the stored flag without looking at `COOKIE_POWER_FINISH_TIME`, so a power whose time
    // is up still reads as enabled until the flag is cleared.
    bool CookiePowerEnabled() const { return PlayerKeys::COOKIE_POWER_ENABLED.Get(); }
    void SetCookiePowerEnabled(bool value) { PlayerKeys::COOKIE_POWER_ENABLED.Set(value); }
    bool BoltPowerEnabled() const { return PlayerKeys::BOLT_POWER_ENABLED.Get(); }
    void SetBoltPowerEnabled(bool value) { PlayerKeys::BOLT_POWER_ENABLED.Set(value); }
    // Read only here, as is `FreeSpinReady`: both flags go with a start time, which a bare setter
    // would leave behind.
    bool FreeTimedBoostersEnabled() const { return PlayerKeys::FREE_TIMED_BOOSTERS_AVAILABLE.Get(); }
    bool FreeSpinReady() const { return PlayerKeys::FREE_SPIN_AVAILABLE.Get(); }
    // Hour and day are separate entries; a use that should be recorded as one moment takes both
    // setters.
    int AdGoldUsedHour() const { return PlayerKeys::AD_GOLD_USED_HOUR.Get(); }
    void SetAdGoldUsedHour(int value) { PlayerKeys::AD_GOLD_USED_HOUR.Set(value); }
    int AdGoldUsedDay() const { return PlayerKeys::AD_GOLD_USED_DAY.Get(); }
    void SetAdGoldUsedDay(int value) { PlayerKeys::AD_GOLD_USED_DAY.Set(value); }

    // Event windows, level rush, medal quest, daily challenge and heaven trial.
    bool ShouldDisplayFriendlyFunFinished() const
    {
        return PlayerKeys::EVENT_FRIENDLY_FUN_SHOULD_DISPLAY_FINISHED.Get();
    }
    // Decides only whether the end of the event is still to be displayed. The running and finished
    // flags have no accessors here.
    void SetShouldDisplayFriendlyFunFinished(bool value)
    {
        PlayerKeys::EVENT_FRIENDLY_FUN_SHOULD_DISPLAY_FINISHED.Set(value);
    }
    bool ShouldDisplayStarClashFinished() const { return PlayerKeys::EVENT_STAR_CLASH_SHOULD_DISPLAY_FINISHED.Get(); }
    void SetShouldDisplayStarClashFinished(bool value)
    {
        PlayerKeys::EVENT_STAR_CLASH_SHOULD_DISPLAY_FINISHED.Set(value);
    }
    bool ShouldDisplayTeamChestFinished() const { return PlayerKeys::EVENT_TEAM_CHEST_SHOULD_DISPLAY_FINISHED.Get(); }
    void SetShouldDisplayTeamChestFinished(bool value)
    {
        PlayerKeys::EVENT_TEAM_CHEST_SHOULD_DISPLAY_FINISHED.Set(value);
    }
    // Two cached counts that are written one after the other, so between the calls new achieved
    // stars stand beside old required ones.
    int TeamChestAchievedStars() const { return PlayerKeys::EVENT_TEAM_CHEST_CACHED_ACHIEVED_STARS.Get(); }
    void SetTeamChestAchievedStars(int value) { PlayerKeys::EVENT_TEAM_CHEST_CACHED_ACHIEVED_STARS.Set(value); }
    int TeamChestRequiredStars() const { return PlayerKeys::EVENT_TEAM_CHEST_CACHED_REQUIRED_STARS.Get(); }
    void SetTeamChestRequiredStars(int value) { PlayerKeys::EVENT_TEAM_CHEST_CACHED_REQUIRED_STARS.Set(value); }
    bool IsMedalQuestRewardAvailable() const { return PlayerKeys::IS_MEDAL_QUEST_REWARD_AVAILABLE.Get(); }
    void SetIsMedalQuestRewardAvailable(bool value) { PlayerKeys::IS_MEDAL_QUEST_REWARD_AVAILABLE.Set(value); }
    bool WasPreviousMedalQuestRewardClaimed() const { return PlayerKeys::MEDAL_QUEST_PREVIOUS_REWARD_CLAIMED.Get(); }
    void SetWasPreviousMedalQuestRewardClaimed(bool value)
    {
        PlayerKeys::MEDAL_QUEST_PREVIOUS_REWARD_CLAIMED.Set(value);
    }
    // Comes back as a `RewardType`, without a cast at the caller. Each slot keeps its type and its
    // count in separate entries, so a slot must be given both: changing slot 1 from 5 lives to
    // rockets without a new count makes it 5 rockets.
    RewardType MedalQuestReward1() const { return PlayerKeys::MEDAL_QUEST_REWARD1_KEY.Get(); }
    void SetMedalQuestReward1(RewardType value) { PlayerKeys::MEDAL_QUEST_REWARD1_KEY.Set(value); }
    int MedalQuestReward1Count() const { return PlayerKeys::MEDAL_QUEST_REWARD1_COUNT_KEY.Get(); }
    void SetMedalQuestReward1Count(int value) { PlayerKeys::MEDAL_QUEST_REWARD1_COUNT_KEY.Set(value); }
    RewardType MedalQuestReward2() const { return PlayerKeys::MEDAL_QUEST_REWARD2_KEY.Get(); }
    void SetMedalQuestReward2(RewardType value) { PlayerKeys::MEDAL_QUEST_REWARD2_KEY.Set(value); }
    // 4 until a count is stored, as for slot 3; a drawn count is 2 to 5.
    int MedalQuestReward2Count() const { return PlayerKeys::MEDAL_QUEST_REWARD2_COUNT_KEY.Get(); }
    void SetMedalQuestReward2Count(int value) { PlayerKeys::MEDAL_QUEST_REWARD2_COUNT_KEY.Set(value); }
    RewardType MedalQuestReward3() const { return PlayerKeys::MEDAL_QUEST_REWARD3_KEY.Get(); }
    void SetMedalQuestReward3(RewardType value) { PlayerKeys::MEDAL_QUEST_REWARD3_KEY.Set(value); }
    int MedalQuestReward3Count() const { return PlayerKeys::MEDAL_QUEST_REWARD3_COUNT_KEY.Get(); }
    void SetMedalQuestReward3Count(int value) { PlayerKeys::MEDAL_QUEST_REWARD3_COUNT_KEY.Set(value); }
    RewardType MedalQuestReward4() const { return PlayerKeys::MEDAL_QUEST_REWARD4_KEY.Get(); }
    void SetMedalQuestReward4(RewardType value) { PlayerKeys::MEDAL_QUEST_REWARD4_KEY.Set(value); }
    // 250 until a count is stored; drawn counts run from 100 to 249.
    int MedalQuestReward4Count() const { return PlayerKeys::MEDAL_QUEST_REWARD4_COUNT_KEY.Get(); }
    void SetMedalQuestReward4Count(int value) { PlayerKeys::MEDAL_QUEST_REWARD4_COUNT_KEY.Set(value); }
    // Day, pending reward, completion and progress are four entries. Moving to a new day resets
    // none of the others.
    int DailyChallengeDay() const { return PlayerKeys::DAILY_CHALLENGE_DAY.Get(); }
    void SetDailyChallengeDay(int value) { PlayerKeys::DAILY_CHALLENGE_DAY.Set(value); }
    bool DailyChallengeRewardPending() const { return PlayerKeys::DAILY_CHALLENGE_REWARD_PENDING.Get(); }
    void SetDailyChallengeRewardPending(bool value) { PlayerKeys::DAILY_CHALLENGE_REWARD_PENDING.Set(value); }
    bool DailyChallengeCompleted() const { return PlayerKeys::DAILY_CHALLENGE_COMPLETED.Get(); }
    void SetDailyChallengeCompleted(bool value) { PlayerKeys::DAILY_CHALLENGE_COMPLETED.Set(value); }
    // The quest this progress belongs to, `DAILY_CHALLENGE_QUEST_ID`, has no accessor here, so a
    // change of quest has to reset the progress separately.
    int DailyChallengeQuestProgress() const { return PlayerKeys::DAILY_CHALLENGE_QUEST_PROGRESS.Get(); }
    void SetDailyChallengeQuestProgress(int value) { PlayerKeys::DAILY_CHALLENGE_QUEST_PROGRESS.Set(value); }
    bool IsInHeavenTrial() const { return PlayerKeys::IS_IN_HEAVEN_TRIAL.Get(); }
    void SetIsInHeavenTrial(bool value) { PlayerKeys::IS_IN_HEAVEN_TRIAL.Set(value); }
    int HeavenTrialStageNumber() const { return PlayerKeys::HEAVEN_TRIAL_STAGE_NUMBER.Get(); }
    void SetHeavenTrialStageNumber(int value) { PlayerKeys::HEAVEN_TRIAL_STAGE_NUMBER.Set(value); }
    // One text for all the levels; this class neither builds nor parses it.
    std::string HeavenTrialLevelsString() const { return PlayerKeys::HEAVENTRIAL_LEVELS_STRING.Get(); }
    void SetHeavenTrialLevelsString(std::string_view value) { PlayerKeys::HEAVENTRIAL_LEVELS_STRING.Set(value); }
    // Words such as the default `7 days`, not a span to compute with. Neither it nor the rank
    // below has a setter here.
    std::string HeavenTrialTimeLeft() const { return PlayerKeys::HEAVEN_TRIAL_TIME_LEFT.Get(); }
    int HeavenTrialCachedRank() const { return PlayerKeys::HEAVEN_TRIAL_RANK.Get(); }

    // Weekly reward, shop offers and the stored server reward.
    int WeeklyRewardDaysCount() const { return PlayerKeys::WEEKLY_REWARD_DAYS_COUNT_KEY.Get(); }
    void SetWeeklyRewardDaysCount(int value) { PlayerKeys::WEEKLY_REWARD_DAYS_COUNT_KEY.Set(value); }
    bool WeeklyRewardAvaliable() const { return PlayerKeys::WEEKLY_REWARD_AVAILABLE_KEY.Get(); }
    bool WeeklyRewardDaysFixed() const { return PlayerKeys::WEEKLY_REWARD_DAYS_FIXED.Get(); }
    void SetWeeklyRewardDaysFixed(bool value) { PlayerKeys::WEEKLY_REWARD_DAYS_FIXED.Set(value); }
    bool ShopLimitedOfferActive() const { return PlayerKeys::SHOP_LIMITED_OFFER_ACTIVE.Get(); }
    // The id can be written here but not read, and so can the special offer's below.
    void SetShopLimitedOfferRewardID(int value) { PlayerKeys::SHOP_LIMITED_OFFER_ID.Set(value); }
    // -1 until a day is stored, which differs from every real day.
    int ShopLimitedOfferDay() const { return PlayerKeys::SHOP_LIMITED_OFFER_DAY.Get(); }
    void SetShopLimitedOfferDay(int value) { PlayerKeys::SHOP_LIMITED_OFFER_DAY.Set(value); }
    void SetShopSpecialOfferRewardID(int value) { PlayerKeys::SHOP_SPECIAL_OFFER_REWARD_ID.Set(value); }
    int ShopSpecialOfferPreviousDay() const { return PlayerKeys::SHOP_SPECIAL_OFFER_PREVIOUS_DAY.Get(); }
    void SetShopSpecialOfferPreviousDay(int value) { PlayerKeys::SHOP_SPECIAL_OFFER_PREVIOUS_DAY.Set(value); }
    // Stays true until false is stored. A new round of the offer does not clear it by itself.
    bool ShopSpecialOfferAlreadyPurchased() const
    {
        return PlayerKeys::SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME.Get();
    }
    void SetShopSpecialOfferAlreadyPurchased(bool value)
    {
        PlayerKeys::SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME.Set(value);
    }
    // Ask this before `ServerRewardType`, which returns a type even when no reward is stored.
    bool IsServerRewardStored() const { return PlayerKeys::SERVER_REWARD_STORED_KEY.Get(); }
    void SetIsServerRewardStored(bool value) { PlayerKeys::SERVER_REWARD_STORED_KEY.Set(value); }
    Backend::PendingRewardType ServerRewardType() const { return PlayerKeys::SERVER_REWARD_TYPE_KEY.Get(); }
    // Does not raise the stored flag; the caller sets both.
    void SetServerRewardType(Backend::PendingRewardType value) { PlayerKeys::SERVER_REWARD_TYPE_KEY.Set(value); }

    // Rewarded-ad counters.
    int DailyAdLimit() const { return PlayerKeys::AD_LIMIT.Get(); }
    // Replaces the default limit of 2. The counters below are not compared with it here.
    void SetDailyAdLimit(int value) { PlayerKeys::AD_LIMIT.Set(value); }
    // Keeps its last stored count when the day changes. The caller has to compare
    // `PlayWithAdUsedDay` with the current day and store 0 when they differ.
    int PlayWithAdCountToday() const { return PlayerKeys::PLAY_WITH_AD_COUNT_TODAY.Get(); }
    void SetPlayWithAdCountToday(int value) { PlayerKeys::PLAY_WITH_AD_COUNT_TODAY.Set(value); }
    int PlayWithAdUsedOnLevelTimes() const { return PlayerKeys::PLAY_WITH_AD_USED_ON_LEVEL_TIMES.Get(); }
    void SetPlayWithAdUsedOnLevelTimes(int value) { PlayerKeys::PLAY_WITH_AD_USED_ON_LEVEL_TIMES.Set(value); }
    // -1 while no day is stored, which no current day matches.
    int PlayWithAdUsedDay() const { return PlayerKeys::PLAY_WITH_AD_USED_DAY.Get(); }
    void SetPlayWithAdUsedDay(int value) { PlayerKeys::PLAY_WITH_AD_USED_DAY.Set(value); }
    bool PlayWithAdTutorialDisplayed() const { return PlayerKeys::PLAY_WITH_AD_TUTORIAL_DISPLAYED.Get(); }
    void SetPlayWithAdTutorialDisplayed(bool value) { PlayerKeys::PLAY_WITH_AD_TUTORIAL_DISPLAYED.Set(value); }
    // Counts apart from the play ads above, with a day of its own in `ExtraMovesAdUsedDay`.
    int ExtraMovesAdCountToday() const { return PlayerKeys::EXTRA_MOVES_AD_COUNT_TODAY.Get(); }
    void SetExtraMovesAdCountToday(int value) { PlayerKeys::EXTRA_MOVES_AD_COUNT_TODAY.Set(value); }
    bool ExtraMovesAdUsed() const { return PlayerKeys::EXTRA_MOVES_AD_USED.Get(); }
    void SetExtraMovesAdUsed(bool value) { PlayerKeys::EXTRA_MOVES_AD_USED.Set(value); }
    int ExtraMovesAdUsedDay() const { return PlayerKeys::EXTRA_MOVES_AD_USED_DAY.Get(); }
    void SetExtraMovesAdUsedDay(int value) { PlayerKeys::EXTRA_MOVES_AD_USED_DAY.Set(value); }

    // Profile and team cache.
    std::string GetCachedUserID() const { return PlayerKeys::PLAYER_CACHED_UUID_KEY.Get(); }
    // The cached profile fields are written one by one, so a change of user has to replace id,
    // nickname, country and position.
    void SetCachedUserID(std::string_view value) { PlayerKeys::PLAYER_CACHED_UUID_KEY.Set(value); }
    std::string GetCachedNickname() const { return PlayerKeys::PLAYER_CACHED_NICKNAME_KEY.Get(); }
    void SetCachedNickname(std::string_view value) { PlayerKeys::PLAYER_CACHED_NICKNAME_KEY.Set(value); }
    std::string GetCachedCountry() const { return PlayerKeys::PLAYER_CACHED_COUNTRY_KEY.Get(); }
    void SetCachedCountry(std::string_view value) { PlayerKeys::PLAYER_CACHED_COUNTRY_KEY.Set(value); }
    int GetCachedStarClashPosition() const { return PlayerKeys::PLAYER_STAR_CLASH_POSITION_KEY.Get(); }
    void SetCachedStarClashPosition(int value) { PlayerKeys::PLAYER_STAR_CLASH_POSITION_KEY.Set(value); }
    int PreviousHighscoresRank() const { return PlayerKeys::PREVIOUS_HIGHSCORES_RANK.Get(); }
    void SetPreviousHighscoresRank(int value) { PlayerKeys::PREVIOUS_HIGHSCORES_RANK.Set(value); }
    // No setter here. The cached team values below do not look at this flag, so the name of a
    // former team is returned until something overwrites it.
    bool IsInTeam() const { return PlayerKeys::IS_IN_TEAM_KEY.Get(); }
    std::string CachedTeamName() const { return PlayerKeys::CACHED_TEAM_NAME_KEY.Get(); }
    void SetCachedTeamName(std::string_view value) { PlayerKeys::CACHED_TEAM_NAME_KEY.Set(value); }
    std::string CachedTeamID() const { return PlayerKeys::CACHED_TEAM_ID_KEY.Get(); }
    void SetCachedTeamID(std::string_view value) { PlayerKeys::CACHED_TEAM_ID_KEY.Set(value); }
    int CachedTeamMemberCount() const { return PlayerKeys::CACHED_TEAM_MEMBER_COUNT_KEY.Get(); }
    void SetCachedTeamMemberCount(int value) { PlayerKeys::CACHED_TEAM_MEMBER_COUNT_KEY.Set(value); }
    int CachedTeamFlagID() const { return PlayerKeys::CACHED_TEAM_FLAG_ID_KEY.Get(); }
    void SetCachedTeamFlagID(int value) { PlayerKeys::CACHED_TEAM_FLAG_ID_KEY.Set(value); }
    bool CachedIsTeamLeader() const { return PlayerKeys::CACHED_IS_TEAM_LEADER_KEY.Get(); }
    void SetCachedIsTeamLeader(bool value) { PlayerKeys::CACHED_IS_TEAM_LEADER_KEY.Set(value); }
    // -1 until a count is stored, so 0 remains usable as a real count.
    int RequestingLivesCount() const { return PlayerKeys::REQUESTING_LIVES_VALUE_KEY.Get(); }
    void SetRequestingLivesCount(int value) { PlayerKeys::REQUESTING_LIVES_VALUE_KEY.Set(value); }
    // Keeps one id only: each write replaces the one before.
    std::string LastTeamMessageId() const { return PlayerKeys::LAST_TEAM_MESSAGE_ID.Get(); }
    void SetLastTeamMessageId(std::string_view value) { PlayerKeys::LAST_TEAM_MESSAGE_ID.Set(value); }
};
