#pragma once

#include "engine/Core.h"

/// Analytics, remote configuration and crash reports. Until the service is ready, events are dropped and remote
/// values read as their defaults.
class MorvexFirebase : public Component {
public:
    // NOLINTBEGIN(readability-identifier-naming): the names by which the rest of the game knows them.
    static constexpr const char* RemoteConfig_DailyAdsLimit = "daily_ads_limit";
    static constexpr const char* RemoteConfig_ShopLimitedOfferActive = "shop_limited_offer_active";
    static constexpr const char* RemoteConfig_ShopLimitedOfferId = "shop_limited_offer_id";
    // NOLINTEND(readability-identifier-naming)

    static inline Ref<MorvexFirebase> Instance;

    static bool Ready() { return Instance && Instance->initialized; }

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& key, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& key, int value);
    static void LogEvent(const std::string& name, const std::string& key, std::int64_t value);
    static void LogEvent(const std::string& name, const std::string& key, double value);
    static void LogViewItem(const std::string& name);
    static void LogLevelStart(const std::string& name);
    static void LogLevelEnd(const std::string& name, bool success);
    static void LogTutorialBegin();
    static void LogTutorialCompleted();
    static void LogPresentOffer(const std::string& offerID);
    static void LogOfferClicked();
    static void LogAdsLimitReached();
    static void LogVirtualCurrencySpent(const std::string& name, int count);
    static void LogVirtualCurrencyEarned(const std::string& name, int count);
    static void SetUserID(const std::string& userID);
    static void SetUserLevel(const std::string& userLevel);

    /// Each returns the value of an earlier fetch, and starts another.
    static int FetchRemoteConfig_DailyAdsLimit();
    static bool FetchRemoteConfig_ShopLimitedOfferActive();
    static int FetchRemoteConfig_ShopLimitedOfferId();
    static void FetchFirebaseConfig();

    /// For a failure that the caller has dealt with. Whatever goes through `Errors` is recorded as well.
    static void LogException(const std::exception& exception);
    /// Runs work whose failure is worth a crash report and nothing more.
    static void Guard(const Action& work);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDependenciesChecked(bool available, const std::string& status);

    bool initialized = false;
};
