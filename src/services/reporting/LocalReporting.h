#pragma once

#include "services/reporting/Reporting.h"

// Providers that write to the `Journal` and send nothing anywhere.
namespace services {

class LocalAnalytics final : public Analytics {
public:
    void CheckDependencies(std::function<void(bool, const std::string&)> onChecked) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

/// Fetches from the settings.
class LocalRemoteConfig final : public RemoteConfig {
public:
    void Fetch(std::function<void(bool)> onFinished) override;
    void Activate() override { active = fetched; }
    std::optional<std::string> Value(const std::string& key) const override;

private:
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
};

class LocalCrashReporter final : public CrashReporter {
public:
    void RecordException(const std::string& message) override;
};

class LocalAttribution final : public Attribution {
public:
    void Connect(const std::string& apiKey) override;
    void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
    void SendTransaction(const Transaction& transaction) override;
};

/// Receives nothing, and is given its permission without a prompt.
class LocalPush final : public Push {
public:
    void Start(const std::string& appId, Handlers newHandlers) override;
    void RequestPermission() override;
    void SetExternalUserId(const std::string& userId) override;

private:
    Handlers handlers;
};

} // namespace services
