#include "services/reporting/LocalReporting.h"

#include "engine/Engine.h"
#include "platform/Host.h"
#include "services/reporting/Journal.h"

namespace services {

void LocalAnalytics::CheckDependencies(std::function<void(bool, const std::string&)> onChecked)
{
    Engine::Post([onChecked] { onChecked(true, "Available"); });
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters)
{
    Journal::Write("analytics", name, parameters);
}

void LocalAnalytics::SetUserId(const std::string& userId)
{
    Journal::Write("analytics", "user_id", {{"id", userId}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Journal::Write("analytics", "user_property", {{name, value}});
}

void LocalRemoteConfig::Fetch(std::function<void(bool)> onFinished)
{
    fetched = platform::Current().settings.remoteConfig;
    Engine::Post([onFinished] { onFinished(true); });
}

std::optional<std::string> LocalRemoteConfig::Value(const std::string& key) const
{
    const auto found = active.find(key);
    return found == active.end() ? std::nullopt : std::optional(found->second);
}

void LocalCrashReporter::RecordException(const std::string& message)
{
    Journal::Write("crashes", "exception", {{"message", message}});
}

void LocalAttribution::Connect(const std::string&)
{
    Journal::Write("attribution", "connect");
}

void LocalAttribution::SendEvent(const std::string& name, const std::optional<std::string>& value)
{
    Journal::Write("attribution", name, value ? Parameters{{"value", *value}} : Parameters{});
}

void LocalAttribution::SendTransaction(const Transaction& transaction)
{
    Journal::Write("attribution", "transaction",
                   {{"product", transaction.productId},
                    {"currency", transaction.currency},
                    {"quantity", transaction.quantity},
                    {"unit_price", transaction.unitPrice},
                    {"receipt", transaction.receipt},
                    {"signature", transaction.signature}});
}

void LocalPush::Start(const std::string& appId, Handlers newHandlers)
{
    handlers = std::move(newHandlers);
    Journal::Write("push", "start", {{"app", appId}});
}

void LocalPush::RequestPermission()
{
    Journal::Write("push", "permission_requested");
    if (handlers.onPermissionChanged) {
        Engine::Post(
            std::bind_front(handlers.onPermissionChanged, PushPermission::Undetermined, PushPermission::Authorized));
    }
}

void LocalPush::SetExternalUserId(const std::string& userId)
{
    Journal::Write("push", "external_user_id", {{"id", userId}});
}

} // namespace services
