/*
 * Splits a simulated ad network in two: PlaceholderAds keeps the state and talks to the listener,
 * while an AdPresenter shows the screens and reports through a callback how the video ended.
 */
#pragma once

#include "services/ads/AdNetwork.h"

#include <functional>

namespace services {

/// The screens of `PlaceholderAds`.
class AdPresenter {
public:
    struct StatusLine {
        std::string name;
        std::string value;
    };

    // Until onClosed is called the state stays Playing, and no further video can load.
    virtual void PlayPlaceholder(double seconds, std::function<void(bool watchedToTheEnd)> onClosed) = 0;
    virtual void ShowAdStatus(const std::vector<StatusLine>& lines) = 0;

protected:
    // Not public, so that nobody deletes a presenter through this type.
    ~AdPresenter() = default;
};

/// A countdown in place of an ad network's videos. It never runs out of them.
class PlaceholderAds final : public AdNetwork {
public:
    static constexpr double VIDEO_SECONDS = 5;

    explicit PlaceholderAds(AdPresenter& presenter) : presenter(presenter) {}

    void Initialize(const std::string&, RewardedVideoListener& newListener) override { listener = &newListener; }
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return state == State::Loaded; }
    void Show() override;
    void ShowTestSuite(const std::string& appId) override;

private:
    enum class State { Empty, Loading, Loaded, Playing };

    void OnClosed(bool watchedToTheEnd);

    // Borrowed, so it has to outlive this object.
    AdPresenter& presenter;
    RewardedVideoListener* listener = nullptr;
    AdRequest lastRequest;
    State state = State::Empty;
};

} // namespace services
