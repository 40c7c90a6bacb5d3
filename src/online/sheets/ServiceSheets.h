#pragma once

#include "engine/Core.h"
#include "services/ads/PlaceholderAds.h"
#include "services/social/LocalSocialNetwork.h"
#include "services/store/TestStore.h"

/// Opens the screens of the local providers. Its node is a canvas, and each sheet's node is named like its class.
class ServiceSheets : public Component,
                      public services::StorePresenter,
                      public services::AdPresenter,
                      public services::SocialPresenter {
public:
    void ConfirmPurchase(const services::Product& product, std::function<void(bool)> onAnswer) override;
    void PlayPlaceholder(double seconds, std::function<void(bool)> onClosed) override;
    void ShowAdStatus(const std::vector<StatusLine>& lines) override;
    void AskForTestAccount(std::function<void(const std::optional<services::SocialToken>&)> onAnswer) override;
    void ConfirmPost(const std::string& title, const std::string& text, std::function<void(bool)> onAnswer) override;
};
