/*
 * Passes game events, user properties, exceptions and remote values between the game and the
 * analytics, crash report and remote config services. The dependency check started on the first
 * frame sets one flag, and the static methods test it through Ready, so a call made too early is
 * dropped, not queued. Events funnel through Send, exceptions through Record and remote values
 * through ReadRemote. A read also starts the next fetch, whose values count only once OnFetched
 * has activated them.
 */
#include "online/analytics/MorvexFirebase.h"

#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "platform/Log.h"
#include "platform/ParseNumber.h"
#include "services/Providers.h"

namespace {

constexpr int DEFAULT_DAILY_ADS_LIMIT = 2;

void Send(const std::string& name, const services::Parameters& parameters = {})
{
    if (MorvexFirebase::Ready()) {
        services::Current().analytics->LogEvent(name, parameters);
    }
}

void Record(const std::string& message)
{
    if (MorvexFirebase::Ready()) {
        services::Current().crashReporter->RecordException(message);
    }
}

void OnFetched(bool succeeded)
{
    // After a failed fetch nothing is activated, so reads go on with the values activated earlier.
    if (succeeded) {
        services::Current().remoteConfig->Activate();
    }
    Logs::Debug("{}", succeeded ? "Fetch completed successfully!" : "Fetch encountered an error.");
}

// Accepts exactly "true" and "false". "True" or "1" gives an empty result rather than false, which
// lets ReadRemote tell a malformed flag from one that is switched off.
std::optional<bool> ParseFlag(std::string_view text)
{
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

template <class T>
T ReadRemote(const char* key, T fallback, std::optional<T> (*parse)(std::string_view), std::string_view label)
{
    // Comes before the fetch and the lookup, so a caller gets its fallback without the services
    // being touched.
    if (!MorvexFirebase::Ready()) {
        return fallback;
    }
    MorvexFirebase::FetchFirebaseConfig();
    const auto text = services::Current().remoteConfig->Value(key);
    // A key without a value takes the fallback here and counts as no error; only text that the
    // parser rejects leaves `value` empty. For a flag with fallback false, "true" gives true, a
    // missing key gives false, and "yes" gives false plus a recorded exception.
    const std::optional<T> value = text ? parse(*text) : fallback;
    if (!value) {
        Record(fmt::format("The remote value \"{}\" is of the wrong type", key));
    }
    Logs::Debug("Zwracam remote val {}: {}", label, value.value_or(fallback));
    return value.value_or(fallback);
}

} // namespace

void MorvexFirebase::OnCreated()
{
    RegisterInstance(this);
    // Listening begins before the dependency check has run, so errors raised until it succeeds
    // reach Record and are dropped there.
    Errors::Listen(WhileAlive(this, Record));
}

void MorvexFirebase::OnFirstFrame()
{
    Logs::Debug("Checking the dependencies of the analytics");
    services::Current().analytics->CheckDependencies(
        WhileAlive(this, std::bind_front(&MorvexFirebase::OnDependenciesChecked, this)));
}

void MorvexFirebase::OnDependenciesChecked(bool available, const std::string& status)
{
    // Must be set before the fetch below, which tests it through Ready. When the services are
    // unavailable, that fetch therefore does nothing.
    initialized = available;
    if (!available) {
        platform::LogError("Analytics and crash reports are off: {}", status);
    }
    FetchFirebaseConfig();
}

void MorvexFirebase::LogEvent(const std::string& name)
{
    Send(name);
}

void MorvexFirebase::LogEvent(const std::string& name, const std::string& key, const std::string& value)
{
    Send(name, {{key, value}});
}

void MorvexFirebase::LogEvent(const std::string& name, const std::string& key, int value)
{
    Send(name, {{key, value}});
}

void MorvexFirebase::LogEvent(const std::string& name, const std::string& key, std::int64_t value)
{
    Send(name, {{key, value}});
}

void MorvexFirebase::LogEvent(const std::string& name, const std::string& key, double value)
{
    Send(name, {{key, value}});
}

void MorvexFirebase::LogViewItem(const std::string& name)
{
    Send("view_item", {{"item_id", name}});
}

void MorvexFirebase::LogLevelStart(const std::string& name)
{
    Send("level_start", {{"level_name", name}});
}

void MorvexFirebase::LogLevelEnd(const std::string& name, bool success)
{
    // The outcome travels as the text "true" or "false", not as a number, so it uses the string
    // form of a parameter.
    Send("level_end", {{"level_name", name}, {"success", success ? "true" : "false"}});
}

void MorvexFirebase::LogTutorialBegin()
{
    Send("tutorial_begin");
}

void MorvexFirebase::LogTutorialCompleted()
{
    Send("tutorial_complete");
}

void MorvexFirebase::LogPresentOffer(const std::string& offerID)
{
    Send("present_offer", {{"item_id", offerID}});
}

void MorvexFirebase::LogOfferClicked()
{
    Send("extra_offer_button_clicked");
}

void MorvexFirebase::LogAdsLimitReached()
{
    Send("ads_limit_reached");
}

void MorvexFirebase::LogVirtualCurrencySpent(const std::string& name, int count)
{
    Send("spend_virtual_currency", {{"virtual_currency_name", name}, {"value", count}});
}

void MorvexFirebase::LogVirtualCurrencyEarned(const std::string& name, int count)
{
    Send("earn_virtual_currency", {{"virtual_currency_name", name}, {"value", count}});
}

// An ID that comes before the service is ready is not remembered; it has to be set again later.
void MorvexFirebase::SetUserID(const std::string& userID)
{
    if (Ready()) {
        services::Current().analytics->SetUserId(userID);
    }
}

void MorvexFirebase::SetUserLevel(const std::string& userLevel)
{
    if (Ready()) {
        services::Current().analytics->SetUserProperty("current_level", userLevel);
    }
}

int MorvexFirebase::FetchRemoteConfig_DailyAdsLimit()
{
    return ReadRemote(RemoteConfig_DailyAdsLimit, DEFAULT_DAILY_ADS_LIMIT, platform::ParseNumber<int>, "Daily Ads");
}

bool MorvexFirebase::FetchRemoteConfig_ShopLimitedOfferActive()
{
    return ReadRemote(RemoteConfig_ShopLimitedOfferActive, false, ParseFlag, "ShopLimitedOfferActive");
}

int MorvexFirebase::FetchRemoteConfig_ShopLimitedOfferId()
{
    return ReadRemote(RemoteConfig_ShopLimitedOfferId, 0, platform::ParseNumber<int>, "ShopLimitedOfferId");
}

void MorvexFirebase::FetchFirebaseConfig()
{
    if (Ready()) {
        // Fetch gets a plain function without captures, so its completion does not depend on this
        // component being alive.
        Guard([] { services::Current().remoteConfig->Fetch(OnFetched); });
    }
}

void MorvexFirebase::LogException(const std::exception& exception)
{
    Record(exception.what());
}

// Stops only exceptions derived from std::exception; others pass through to the caller. Work that
// throws halfway is not undone. The debug line appears even when Record drops the report because
// the service is not ready.
void MorvexFirebase::Guard(const Action& work)
{
    try {
        work();
    } catch (const std::exception& exception) {
        Logs::Debug("{}", exception.what());
        LogException(exception);
    }
}
