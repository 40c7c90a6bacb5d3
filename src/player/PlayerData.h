#pragma once

#include "core/types/QuestType.h"
#include "engine/Core.h"
#include "platform/Host.h"

// TODO: a stand-in until this is built.
class PlayerData : public Component {
public:
    static inline Ref<PlayerData> Instance;

    std::string InstallationDate() const { return {}; }
    void SetInstallationDate(const std::string&) {}
    bool IsAppOpenedFirstTime() const
    {
        return platform::Current().preferences->GetInt("PROD_APP_OPENED_FIRST_TIME_KEY", 1) == 1;
    }
    void SetIsAppOpenedFirstTime(bool value)
    {
        platform::Current().preferences->SetInt("PROD_APP_OPENED_FIRST_TIME_KEY", value);
    }
    void SetAreTermsAccepted(bool) {}
    void SetInitialPlayerValues() {}
    void SetIsGameInProgress(bool value)
    {
        platform::Current().preferences->SetInt("PROD_GAME_IN_PROGRESS_KEY", value);
    }
    bool CookiePowerEnabled() const { return false; }
    bool BoltPowerEnabled() const { return false; }
    bool IsInHeavenTrial() const { return false; }
    int MovesVersion() const { return 17; }
    std::string GetCachedUserID() const { return {}; }
    platform::DateTime GetPreviousLoginTime() { return platform::DateTime::Now(); }
    void SetPreviousLoginTime(platform::DateTime) {}
    int WeeklyRewardDaysCount() const { return 0; }
    void SetWeeklyRewardDaysCount(int) {}
    void SetWeeklyRewardAvaliable(bool) {}
    int GetMedalQuestMedalCount() const { return 0; }
    void SetMedalQuestMedalCount(int) {}
    void SetIsMedalQuestRewardAvailable(bool) {}
    void SetDailyChallengeDay(int) {}
    void SetDailyChallengeQuestId(QuestType) {}
    void CheckDailyChallenge() {}

private:
    void OnCreated() override { Instance = this; }
};
