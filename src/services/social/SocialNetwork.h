#pragma once

#include "services/reporting/Parameters.h"

#include <functional>
#include <optional>
#include <vector>

namespace services {

/// The proof of a login.
struct SocialToken {
    /// A secret.
    std::string token;
    std::string userId;
    std::vector<std::string> permissions;
};

/// How an invitation or a share has ended.
struct SocialResult {
    /// Of the request or the post; empty when there is none.
    std::string id;
    std::string error;
};

/// A social network's interface on the device. Its callbacks run on the main thread, and never from within the call.
class SocialNetwork {
public:
    using ResultCallback = std::function<void(const SocialResult&)>;

    virtual ~SocialNetwork() = default;

    /// The callback runs whether or not that has worked.
    virtual void Initialize(std::function<void()> onFinished) = 0;
    virtual bool IsInitialized() const = 0;
    /// Says that the game is in the foreground.
    virtual void ActivateApp() = 0;

    /// Afterwards `CurrentToken` tells the outcome. A login lasts over restarts.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> onFinished) = 0;
    virtual std::optional<SocialToken> CurrentToken() const = 0;
    virtual void LogOut() = 0;

    virtual void AppRequest(const std::string& message, ResultCallback onResult) = 0;
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                           ResultCallback onResult) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) = 0;
};

} // namespace services
