#pragma once

#include "engine/Core.h"
#include "platform/DateTime.h"
#include "player/time/Countdown.h"

namespace Backend::DataStructures {
struct ServerSnapshot;
}

/// Turns the player's deadlines into countdowns, ticks them once a second and acts when they run out.
class TimeManager : public Component {
public:
    static constexpr const char* FINISHED_TEXT = Countdown::FINISHED_TEXT;
    static constexpr const char* OPEN_TEXT = "OPEN";

    static inline Ref<TimeManager> Instance;

    /// Read one, as `*TimeManager::NextLevelRushString`, when its event arrives. They are empty at first, and most are
    /// only written while the menu is shown.
    static inline PerRun<std::string> NextHealthInString;
    static inline PerRun<std::string> InfiniteLivesEndString;
    static inline PerRun<std::string> CookiePowerEndString;
    static inline PerRun<std::string> BoltPowerEndString;
    static inline PerRun<std::string> NextTimeClashString;
    static inline PerRun<std::string> NextFriendlyFunString;
    static inline PerRun<std::string> NextDailyChallengeString;
    static inline PerRun<std::string> NextTeamChestString;
    static inline PerRun<std::string> NextLevelRushString;
    static inline PerRun<std::string> NextMedalQuestString;
    static inline PerRun<std::string> NextShopSpecialOfferString;
    static inline PerRun<std::string> NextFreeTimedBoosters;
    static inline PerRun<std::string> NextFreeSpinWheel;

    static inline Event<> OnNextHealthTimeTextChanged;
    static inline Event<> OnInfiniteLivesTimeTextChanged;
    static inline Event<> OnCookiePowerTimeTextChanged;
    static inline Event<> OnBoltPowerTimeTextChanged;
    static inline Event<> OnStarClashTimeTextChanged;
    static inline Event<> OnFriendlyFunTimeTextChanged;
    static inline Event<> OnNextDailyChallengeTimeTextChanged;
    static inline Event<> OnTeamChestTimeTextChanged;
    static inline Event<> OnLevelRushTimeTextChanged;
    static inline Event<> OnMedalQuestTimeTextChanged;
    static inline Event<> OnShopSpecialOfferTimeTextChanged;
    static inline Event<> OnFreeTimedBoostersTimeTextChanged;
    static inline Event<> OnFreeSpinWheelTimeTextChanged;

    /// The game's one clock: the device's local time, which is trusted.
    static platform::DateTime TimeNow() { return platform::DateTime::Now(); }

    /// Reads the countdowns anew from the player's state.
    void RefreshTimers();
    /// On an offer day, moves on to that day's offer and counts down to midnight.
    void InitializeShopSpecialOffer();
    /// The menu calls these two, so that its top bar is right before the next tick.
    void OnInfiniteLivesStateChanged();
    void CalculateInfiniteLivesTime();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool pause);

    void OnHealthChanged();
    void OnNextHealthTimeChanged();
    void OnCookiePowerStateChanged();
    void OnBoltPowerStateChanged();
    void OnStarClashTimeChanged();
    void OnFriendlyFunTimeChanged();
    void OnTeamChestTimeChanged();
    void OnDailyChallengeStateChanged();
    void OnLevelRushStateChanged();
    void OnMedalQuestStateChanged();
    void OnFreeTimedBoostersStateChanged();
    void OnFreeSpinStateChanged();
    void OnServerSnapshot(const Backend::DataStructures::ServerSnapshot& snapshot);
    void RefreshShopSpecialOffer();

    void CalculateTimes();
    /// True when the clocks have changed since it was last called.
    bool NoticeChangeOfZone();
    void FollowChangeOfZone();
    void CalculateNextHealthTime(bool inMenu);
    void CalculateEventTimes(bool inMenu);
    void CalculateOfferTimes(bool inMenu);

    /// The spans of these two until the player's state is first read, soon after the start.
    static constexpr platform::TimeSpan FIRST_SHORT_SPAN{25 * platform::TimeSpan::TICKS_PER_SECOND};
    Countdown nextHealthIn{NextHealthInString, OnNextHealthTimeTextChanged, true, FIRST_SHORT_SPAN};
    Countdown infiniteLivesEnd{InfiniteLivesEndString, OnInfiniteLivesTimeTextChanged};
    Countdown cookiePowerEnd{CookiePowerEndString, OnCookiePowerTimeTextChanged};
    Countdown boltPowerEnd{BoltPowerEndString, OnBoltPowerTimeTextChanged};
    Countdown nextStarClash{NextTimeClashString, OnStarClashTimeTextChanged, true};
    Countdown nextFriendlyFun{NextFriendlyFunString, OnFriendlyFunTimeTextChanged, true};
    Countdown nextDailyChallenge{NextDailyChallengeString, OnNextDailyChallengeTimeTextChanged, true, FIRST_SHORT_SPAN};
    Countdown nextTeamChest{NextTeamChestString, OnTeamChestTimeTextChanged, true};
    Countdown nextLevelRush{NextLevelRushString, OnLevelRushTimeTextChanged};
    Countdown nextMedalQuest{NextMedalQuestString, OnMedalQuestTimeTextChanged};
    Countdown nextShopSpecialOffer{NextShopSpecialOfferString, OnShopSpecialOfferTimeTextChanged};
    Countdown nextFreeTimedBoosters{NextFreeTimedBoosters, OnFreeTimedBoostersTimeTextChanged};
    Countdown nextFreeSpinWheel{NextFreeSpinWheel, OnFreeSpinWheelTimeTextChanged};
    platform::TimeSpan utcOffset;
};
