#pragma once

#include <string>
#include <vector>

namespace services {

/// Called on the main thread. The reward may come before or after the closing.
class RewardedVideoListener {
public:
    virtual void OnLoaded() = 0;
    virtual void OnFailedToLoad(const std::string& message) = 0;
    virtual void OnOpening() = 0;
    virtual void OnStarted() = 0;
    virtual void OnRewarded(int amount, const std::string& type) = 0;
    virtual void OnClosed() = 0;
    virtual void OnLeavingApplication() = 0;

protected:
    ~RewardedVideoListener() = default;
};

struct AdRequest {
    std::string adUnitId;
    /// The devices that are to get test ads.
    std::vector<std::string> testDevices;
};

/// A source of rewarded videos, which holds one at a time and keeps the player from the game while it plays.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The listener must last for the rest of the run.
    virtual void Initialize(const std::string& appId, RewardedVideoListener& listener) = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Uses the loaded video up.
    virtual void Show() = 0;
    /// A screen for developers that tells how the network is set up.
    virtual void ShowTestSuite(const std::string& appId) = 0;
};

} // namespace services
