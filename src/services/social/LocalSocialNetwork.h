#pragma once

#include "services/social/SocialNetwork.h"

namespace services {

/// The screens of `LocalSocialNetwork`.
class SocialPresenter {
public:
    /// Answers with no token when the player gives up.
    virtual void AskForTestAccount(std::function<void(const std::optional<SocialToken>&)> onAnswer) = 0;
    /// Shows what would have been sent.
    virtual void ConfirmPost(const std::string& title, const std::string& text, std::function<void(bool)> onAnswer) = 0;

protected:
    ~SocialPresenter() = default;
};

/// Test accounts in place of a social network. Posts and app events go no further than the `Journal`.
class LocalSocialNetwork final : public SocialNetwork {
public:
    explicit LocalSocialNetwork(SocialPresenter& presenter) : presenter(presenter) {}

    void Initialize(std::function<void()> onFinished) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;
    void LogIn(const std::vector<std::string>& permissions, std::function<void()> onFinished) override;
    std::optional<SocialToken> CurrentToken() const override { return session; }
    void LogOut() override;
    void AppRequest(const std::string& message, ResultCallback onResult) override;
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   ResultCallback onResult) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum) override;
    void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) override;

private:
    void Post(const std::string& event, const std::string& title, const std::string& text, ResultCallback onResult);

    SocialPresenter& presenter;
    std::optional<SocialToken> session;
    bool initialized = false;
};

} // namespace services
