#pragma once

#include "core/types/BoosterType.h"
#include "core/types/LevelTutorialType.h"
#include "core/types/NewUserPowerTutorialType.h"
#include "core/types/UserPowerType.h"
#include "engine/Core.h"
#include "online/packets/TimeData.h"
#include "player/TeamState.h"
#include "player/store/PlayerProperties.h"

namespace Backend::DataStructures {
struct HelpRewardList;
struct JoinHeavenTrialResponse;
} // namespace Backend::DataStructures

/// All that the game remembers about the player, and the rules that guard it. The plain values are inherited from
/// `PlayerProperties`. Events are raised after the write that caused them, whether or not the value has changed.
class PlayerData : public Component, public PlayerProperties {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;
    using TimeData = Backend::DataStructures::TimeData;
    using HelpRewardList = Backend::DataStructures::HelpRewardList;

    /// Lives refill by themselves only up to here.
    static constexpr int RENEW_MAX_HEALTH = 5;
    static constexpr int TOTAL_MAX_HEALTH = PlayerKeys::REMAINING_HEALTH_COUNT.range.highest;
    static constexpr int HEALTH_RENEWAL_SECONDS = 1800;
    static constexpr int DEFAULT_ADS_REFILL = PlayerKeys::ADS_LEFT_KEY.range.highest;
    /// How long the server's events are taken to run on, until the server has said. The team chest goes with the star
    /// clash.
    static constexpr platform::TimeSpan DEFAULT_STAR_CLASH_EVENT_VALUE{10 * platform::TimeSpan::TICKS_PER_HOUR};
    static constexpr platform::TimeSpan DEFAULT_FRIENDLY_FUN_EVENT_VALUE{10 * platform::TimeSpan::TICKS_PER_HOUR};
    static constexpr int MAX_LEVEL_RUSH_STATE = PlayerKeys::LEVEL_RUSH_STATE.range.highest;
    static constexpr int MEDAL_QUEST_GOAL = PlayerKeys::MEDAL_QUEST_MEDALCOUNT.range.highest;
    static constexpr int FREE_TIMED_BOOSTERS_REQUIRED_LEVEL = 15;
    static constexpr int FREE_SPIN_REQUIRED_LEVEL = 16;
    static constexpr int STAR_CLASH_REQUIRED_LEVEL = 20;
    static constexpr int TEAMS_REQUIRED_LEVEL = 20;
    static constexpr int MEDAL_QUEST_REQUIRED_LEVEL = 25;
    static constexpr int FRIENDLY_FUN_REQUIRED_LEVEL = 27;
    static constexpr int LEVEL_RUSH_REQUIRED_LEVEL = 30;
    static constexpr int SHOP_SPECIAL_OFFER_REQUIRED_LEVEL = 30;
    static constexpr int PIGGY_BANK_REQUIRED_LEVEL = 33;
    static constexpr int DAILY_CHALLENGE_REQUIRED_LEVEL = 40;
    static constexpr const char* ACCESS_TOKEN_HEADER_KEY = "accessToken";

    static inline Ref<PlayerData> Instance;

    static inline Event<> OnNextHealthTimeChanged;
    static inline Event<> OnHealthChanged;
    static inline Event<> OnCoinsChanged;
    static inline Event<BoosterType> OnBoosterCountChanged;
    static inline Event<> OnFriendlyFunTimeChanged;
    static inline Event<> OnStarClashTimeChanged;
    static inline Event<> OnTeamChestTimeChanged;
    static inline Event<> OnLevelRushStateChanged;
    static inline Event<> OnMedalQuestStateChanged;
    static inline Event<> OnNicknameChanged;
    static inline Event<> OnCountryChanged;
    static inline Event<> OnWeeklyRewardStateChanged;
    static inline Event<> HeavenTrialTimeLeftChanged;
    static inline Event<> OnHeavenTrialRankChanged;
    static inline Event<TeamState> OnTeamStateChanged;
    static inline Event<> OnInfiniteLivesStateChanged;
    static inline Event<> OnCookiePowerStateChanged;
    static inline Event<> OnBoltPowerStateChanged;
    static inline Event<> OnLimitedOfferStateChanged;
    static inline Event<> OnFreeTimedBoostersStateChanged;
    static inline Event<> OnFreeSpinWheelStateChanged;
    static inline Event<> OnDailyChallengeStateChanged;

    static inline PerRun<bool> WeeklyRewardJustBecameAvailable;
    static inline PerRun<bool> WasSpecialOfferShownThisLaunch;
    static inline PerRun<bool> DEV_LEVEL_RUSH_DISABLED;

    /// Set when an event changes phase, and cleared by the menu once it has announced that.
    bool IsFriendlyFunJustStarted = false;
    bool IsFriendlyFunJustFinished = false;
    bool IsStarClashJustStarted = false;
    bool IsStarClashJustFinished = false;
    bool IsTeamChestJustStarted = false;
    bool IsTeamChestJustFinished = false;
    bool IsMedalQuestJustActivated = false;
    bool IsLevelRushJustActivated = false;

    void SetInitialPlayerValues();
    /// Catches up with the time that has passed while the game was closed or paused.
    void OnApplicationCameBack();

    // Lives. Only `RenewOneHealth` and `DecreaseHealth` tell the server.
    int GetHealth() const;
    /// Reschedules the reminder of full lives, so store a new next-life time first.
    void SetHealth(int health);
    void AddHealth(int count);
    DateTime GetNextHealthTime();
    void SetNextHealthTime(DateTime time);
    /// Negative once the next-life time has passed.
    TimeSpan GetTimeToNextHealth();
    /// The next life comes a whole period from now.
    void RestartHealthRenewal();
    void RenewOneHealth();
    /// Does nothing while lives are infinite.
    void DecreaseHealth();
    TimeSpan GetTimeToFullLives();

    // The stock. Counts are clamped, and none of these tells the server.
    int GetCoins() const { return PlayerKeys::REMAINING_COINS_COUNT.Get(); }
    bool HasCoins(int count) const { return GetCoins() >= count; }
    void SetCoins(int coins);
    void AddCoins(int coins);
    void RemoveCoins(int coins);
    static const IntKey& BoosterToKey(BoosterType type);
    int GetBoosterCount(BoosterType type) const { return BoosterToKey(type).Get(); }
    void SetBoosterCount(BoosterType type, int count);
    void AddBooster(BoosterType type, int count);
    void RemoveBooster(BoosterType type);
    static const IntKey& UserPowerToKey(UserPowerType type);
    int GetUserPowerCount(UserPowerType type) const { return UserPowerToKey(type).Get(); }
    void SetUserPowerCount(UserPowerType type, int count);
    void AddUserPower(UserPowerType type, int count);
    void RemoveUserPower(UserPowerType type);
    /// Refilled each day.
    int GetAdsLeft();
    void DecreaseAdsLeft();

    // Progress.
    bool IsNewUserPowerAlreadyClaimed(NewUserPowerTutorialType type) const;
    void SetNewUserPowerAlreadyClaimed(NewUserPowerTutorialType type);
    bool IsNewUserPowerAlreadyPresented(NewUserPowerTutorialType type) const;
    void SetNewUserPowerAlreadyPresented(NewUserPowerTutorialType type);
    bool IsLevelFeatureAlreadyPresented(LevelTutorialType type) const;
    void SetLevelFeatureAlreadyPresented(LevelTutorialType type);
    int GetLevelChestClaimedLevel() const { return PlayerKeys::LEVEL_CHEST_CLAIMED_AT.Get(); }
    bool IsLevelChestClaimedAtCurrentLevel() const;
    void SetLevelChestClaimedAtCurrentLevel();
    int GetPiggyBankRequiredStars() const;
    int GetPiggyBankCoinsCount() const;

    // Whether the player has come far enough for a feature.
    static bool MeetsFreeTimedBoostersRequirements();
    static bool MeetsFreeSpinningWheelRequirements();
    static bool MeetsAdsLevelRequirements();
    static bool MeetsStarClashLevelRequirements();
    static bool MeetsTeamsLevelRequirements();
    static bool MeetsMedalQuestLevelRequirements();
    static bool MeetsFriendlyFunLevelRequirements();
    static bool MeetsLevelRushLevelRequirements();
    static bool MeetsShopSpecialOfferRequirements();
    static bool MeetsPiggyBankLevelRequirements();
    static bool MeetsDailyChallengeRequirements();

    // The account and the team.
    /// A secret: never log it.
    std::string GetAccessToken() const { return PlayerKeys::ACCESS_TOKEN_KEY.Get(); }
    /// Saves the preferences at once.
    void SetAccessToken(std::string_view token);
    bool HasAccessToken() const { return !GetAccessToken().empty(); }
    void DeleteAccessToken() { PlayerKeys::ACCESS_TOKEN_KEY.Delete(); }
    void ChangeNickname(std::string_view nickname);
    bool IsNicknameAlreadySet() const { return PlayerKeys::PLAYER_NICKNAME_ALREADY_CHANGED.Exists(); }
    void ChangeCountry(std::string_view country);
    bool IsRateUsAlreadyClicked() const { return PlayerKeys::PLAYER_RATE_US_ALREADY_CLICKED.Exists(); }
    void SetRateUsAlreadyClicked() { PlayerKeys::PLAYER_RATE_US_ALREADY_CLICKED.Set(true); }
    DateTime GetPreviousLoginTime();
    void SetPreviousLoginTime(DateTime time);
    void SetWeeklyRewardAvaliable(bool available);
    void SetIsInTeam(bool inTeam);
    /// The lives that team mates have sent and that have not been taken yet.
    HelpRewardList GetHelpRewards() const;
    void SetHelpRewards(HelpRewardList list);
    void AddHelpRewards(const HelpRewardList& list);
    /// Removes the last one with that id.
    void RemoveHelpReward(std::string_view rewardID);
    /// Adds each gift of the answer once. Gives how many it added.
    int AddNewHelpRewards(const HelpRewardList& list);
    int GetHelpRewardsCount() const;

    // Timed powers. Starting one that runs lengthens it. A "finish time" is the time left, negative once past.
    void StartInfiniteLives(TimeData duration);
    void FinishInfiniteLives();
    DateTime GetInfiniteLivesFinishDate() const;
    TimeSpan GetInfiniteLivesFinishTime();
    void SetInfiniteLivesFinishTime(TimeData duration);
    void StartCookiePower(TimeData duration);
    void FinishCookiePower();
    DateTime GetCookiePowerFinishDate() const;
    TimeSpan GetCookiePowerFinishTime();
    void SetCookiePowerFinishTime(TimeData duration);
    void StartBoltPower(TimeData duration);
    void FinishBoltPower();
    DateTime GetBoltPowerFinishDate() const;
    TimeSpan GetBoltPowerFinishTime();
    void SetBoltPowerFinishTime(TimeData duration);

    // Free items, which finish waiting and become ready.
    void SetFreeTimedBoostersEnabled(bool ready);
    /// Raises no event: clear the flag afterwards.
    void ScheduleNextFreeTimedBoosters();
    DateTime GetFreeTimedBoostersFinishDate() const;
    TimeSpan GetFreeTimedBoostersFinishTime();
    void SetFreeTimedBoostersFinishTime(TimeData duration);
    void SetFreeSpinReady(bool ready);
    void ScheduleNextFreeSpin();
    DateTime GetFreeSpinFinishDate() const;
    TimeSpan GetFreeSpinFinishTime();
    void SetFreeSpinFinishTime(TimeData duration);
    bool IsDailyBonusReady() const;
    void SetDailyBonusOpened();
    bool IsDailyAdReady() const;
    void SetDailyAdWatched();
    bool IsAdGoldReady() const;
    void SetAdGoldClaimed();

    // The weekly events. Their "time" runs to the end of the present or the next slot of this week.
    bool IsLevelRushActive() const { return PlayerKeys::IS_LEVEL_RUSH_ACTIVE.Get(); }
    void SetLevelRushActive(bool active);
    /// The levels won in a row.
    int GetLevelRushState() const;
    void SetLevelRushState(int state);
    bool IsLevelRushTime() const;
    TimeSpan GetLevelRushTime() const;
    DateTime GetLevelRushFinishDate();
    void SetLevelRushFinishDate(DateTime date);
    bool IsMedalQuestActive() const { return PlayerKeys::IS_MEDAL_QUEST_ACTIVE.Get(); }
    void SetMedalQuestActive(bool active);
    int GetMedalQuestMedalCount() const;
    void SetMedalQuestMedalCount(int count);
    bool IsMedalQuestTime() const;
    TimeSpan GetMedalQuestTime() const;
    DateTime GetMedalQuestFinishDate();
    void SetMedalQuestFinishDate(DateTime date);
    /// Whether the stored quest is that of the slot which ends next.
    bool IsThisCurrentMedalQuest();
    bool CanAddMedalQuestMedal() const;

    // The server's events.
    TimeSpan GetStarClashTime();
    void SetNextStarClashTime(TimeData duration);
    bool IsStarClashRunning() const { return PlayerKeys::EVENT_STAR_CLASH_RUNNING.Get(); }
    void SetStarClashRunning(bool running);
    bool IsStarClashFinished() const { return PlayerKeys::EVENT_STAR_CLASH_FINISHED.Get(); }
    void SetStarClashFinished(bool finished);
    TimeSpan GetFriendlyFunTime();
    void SetNextFriendlyFunTime(TimeData duration);
    bool IsFriendlyFunRunning() const { return PlayerKeys::EVENT_FRIENDLY_FUN_RUNNING.Get(); }
    void SetFriendlyFunRunning(bool running);
    bool IsFriendlyFunFinished() const { return PlayerKeys::EVENT_FRIENDLY_FUN_FINISHED.Get(); }
    void SetFriendlyFunFinished(bool finished);
    TimeSpan GetTeamChestTime();
    void SetNextTeamChestTime(TimeData duration);
    bool IsTeamChestRunning() const { return PlayerKeys::EVENT_TEAM_CHEST_RUNNING.Get(); }
    void SetTeamChestRunning(bool running);
    bool IsTeamChestFinished() const { return PlayerKeys::EVENT_TEAM_CHEST_FINISHED.Get(); }
    void SetTeamChestFinished(bool finished);
    /// A claim of a server reward.
    struct RewardClaim {
        std::string id;
        Backend::PendingRewardType type{};
        std::string key; ///< Names the claim to the server, whenever it is sent.
    };
    /// The claim that is out, or whose answer was not final, and that is to be sent again.
    std::optional<RewardClaim> UnansweredRewardClaim() const;
    void SetUnansweredRewardClaim(const std::optional<RewardClaim>& claim);
    /// Stores the claimed reward for the menu to show and grant.
    void StoreServerReward(const RewardClaim& claim);
    /// The key of the claim of lives that is out, or whose answer was not final.
    std::optional<std::string> LivesClaimKey() const;
    void SetLivesClaimKey(const std::optional<std::string>& key);
    /// 128 random bits, as 32 hexadecimal digits.
    static std::string NewClaimKey();

    // The shop's offers. Their ids always read from 0 to 3.
    static constexpr int OFFER_COUNT = 4;
    void SetShopLimitedOfferActive(bool active);
    int ShopLimitedOfferRewardID() const;
    int ShopSpecialOfferRewardID() const;
    void CheckLimitedOfferDialog();
    bool IsShopSpecialOfferTime() const;
    TimeSpan GetTimeToMidnight() const;

    // The daily challenge.
    QuestType DailyChallengeQuestId() const;
    void SetDailyChallengeQuestId(QuestType quest) { PlayerKeys::DAILY_CHALLENGE_QUEST_ID.Set(quest); }
    /// Moves on to the next quest if the day has changed.
    void CheckDailyChallenge();
    /// Brings stored progress back between none and what today's quest asks for.
    void NormalizeDailyChallengeProgress();
    void IncreaseDailyChallenge(int count);

    // The heaven trial, whose stages count from 1.
    void ActivateHeavenTrial(const Backend::DataStructures::JoinHeavenTrialResponse& response, int startStage);
    void DeactivateHeavenTrial();
    void PreloadHeavenTrialLevels();
    const std::vector<int>& HeavenTrialLevels() const { return HEAVEN_TRIAL_LEVELS; }
    /// Always a level that can be played.
    int GetHeavenTrialLevelNumber() const;
    bool AreThereMoreHeavenTrialLevels() const;
    void SetHeavenTrialTimeLeft(std::string_view text);
    void SetHeavenTrialCachedRank(int rank);

private:
    void OnCreated() override;
    /// A claim marked by an older save has no key yet.
    static void NameUnnamedClaims();
    void OnFirstFrame() override;
    void ScheduleNextHealth(int seconds);
    void CatchUpTimedPowers();
    void CatchUpWeeklyEvents();
    void CatchUpFreeItems();
    void CatchUpLives();
    void ChargeAbandonedLevel();

    std::vector<int> HEAVEN_TRIAL_LEVELS;
    bool wasAwayForMoreThan30Minutes = false;
};
