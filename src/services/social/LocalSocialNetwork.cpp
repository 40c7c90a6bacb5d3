#include "services/social/LocalSocialNetwork.h"

#include "engine/Engine.h"
#include "platform/Host.h"
#include "services/reporting/Journal.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {

constexpr std::string_view SERVICE = "social";

std::filesystem::path SessionPath()
{
    return platform::Current().files->DataPath("test_account.json");
}

std::optional<SocialToken> LoadSession()
{
    try {
        const auto stored = nlohmann::json::parse(platform::ReadFile(SessionPath()).value_or(""));
        return SocialToken{stored.at("token"), stored.at("userId"), stored.at("permissions")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void SaveSession(const SocialToken& session)
{
    const nlohmann::json stored{
        {"token", session.token}, {"userId", session.userId}, {"permissions", session.permissions}};
    platform::Current().files->Write(SessionPath(), stored.dump());
}

} // namespace

void LocalSocialNetwork::Initialize(std::function<void()> onFinished)
{
    session = LoadSession();
    initialized = true;
    Engine::Post(std::move(onFinished));
}

void LocalSocialNetwork::ActivateApp()
{
    Journal::Write(SERVICE, "activate");
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>&, std::function<void()> onFinished)
{
    presenter.AskForTestAccount([this, onFinished](const std::optional<SocialToken>& token) {
        if (token) {
            session = token;
            SaveSession(*token);
        }
        onFinished();
    });
}

void LocalSocialNetwork::LogOut()
{
    session.reset();
    platform::Current().files->Remove(SessionPath());
}

void LocalSocialNetwork::AppRequest(const std::string& message, ResultCallback onResult)
{
    Post("invite", "Test Invite", message, std::move(onResult));
}

void LocalSocialNetwork::ShareLink(const std::string& url, const std::string& title, const std::string& description,
                                   ResultCallback onResult)
{
    const std::string heading = title == description ? title : title + "\n" + description;
    Post("share", "Test Share", heading + "\n" + url, std::move(onResult));
}

void LocalSocialNetwork::Post(const std::string& event, const std::string& title, const std::string& text,
                              ResultCallback onResult)
{
    presenter.ConfirmPost(title, text, [event, text, onResult](bool confirmed) {
        if (confirmed) {
            Journal::Write(SERVICE, event, {{"text", text}});
        }
        onResult(confirmed ? SocialResult{.id = "local"} : SocialResult{.error = "cancelled"});
    });
}

void LocalSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum)
{
    Journal::Write(SERVICE, name, valueToSum ? Parameters{{"value", *valueToSum}} : Parameters{});
}

void LocalSocialNetwork::LogPurchase(float amount, const std::string& currency, const Parameters& parameters)
{
    Parameters details = parameters;
    details.insert({{"amount", amount}, {"currency", currency}});
    Journal::Write(SERVICE, "purchase", details);
}

} // namespace services
