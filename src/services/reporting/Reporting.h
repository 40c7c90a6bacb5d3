#pragma once

#include "services/reporting/Parameters.h"

#include <functional>
#include <optional>

// The services that the player never sees. Their callbacks run on the main thread, and never from within the call.
namespace services {

class Analytics {
public:
    virtual ~Analytics() = default;

    /// Finds out whether analytics, remote configuration and crash reports can be used on this device.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Always asks anew. What it gets is not read until `Activate`.
    virtual void Fetch(std::function<void(bool succeeded)> onFinished) = 0;
    virtual void Activate() = 0;
    /// As text, such as "2" or "false".
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void RecordException(const std::string& message) = 0;
};

struct Transaction {
    std::string productId;
    std::string currency;
    int quantity = 1;
    double unitPrice = 0;
    std::string receipt;
    std::string signature;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    /// The key is a secret.
    virtual void Connect(const std::string& apiKey) = 0;
    virtual void SendEvent(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void SendTransaction(const Transaction& transaction) = 0;
};

enum class PushPermission { Undetermined, Authorized, Denied };

/// Remote notifications. Starting never prompts, and one that arrives during play is shown like any other.
class Push {
public:
    struct Handlers {
        std::function<void(const std::string& body, const std::string& displayType)> onReceived;
        std::function<void(PushPermission from, PushPermission to)> onPermissionChanged;
    };

    virtual ~Push() = default;

    virtual void Start(const std::string& appId, Handlers handlers) = 0;
    /// Shows the system's prompt, where there is one.
    virtual void RequestPermission() = 0;
    virtual void SetExternalUserId(const std::string& userId) = 0;
};

} // namespace services
