#pragma once

#include "engine/Core.h"
#include "online/ads/RewardedAdType.h"
#include "services/ads/AdNetwork.h"

enum class RewardedAdState { LOADED, NOT_LOADED };

/// Keeps one rewarded video loaded, shows it on request and announces its reward. It lasts for the whole run.
class AdManager : public Component, private services::RewardedVideoListener {
public:
    static inline Ref<AdManager> Instance;
    /// Reaches every feature, so a handler acts only when `rewardedAdType` is its own.
    static inline Event<> OnVideoReward;
    static inline Event<RewardedAdState> OnVideoRewardStateChanged;

    /// What the latest video pays for.
    RewardedAdType rewardedAdType = RewardedAdType::DAILY_AD;

    void Initialize();
    bool IsRewardedVideoLoaded() const;
    /// False when no video is loaded.
    bool ShowRewardedVideo();
    /// What a video button does: shows a video that pays for `type`, or asks the player to wait and returns false.
    /// On the developers' platform it pays at once, without a video.
    bool ShowRewardedVideoFor(RewardedAdType type);
    void RequestRewardBasedVideo();
    void ShowTestSuite();

private:
    void OnCreated() override;
    void Update() override;
    void PayReward();
    void CheckLoad();
    void SetState(RewardedAdState state);

    void OnLoaded() override;
    void OnFailedToLoad(const std::string& message) override;
    void OnOpening() override;
    void OnStarted() override;
    void OnRewarded(int amount, const std::string& type) override;
    void OnClosed() override;
    void OnLeavingApplication() override;

    bool initialized = false;
    bool videoFinished = false;
    bool videoRewardStateChanged = false;
    RewardedAdState rewardedAdState = RewardedAdState::NOT_LOADED;
    double nextLoadCheck = 0;
    double lastLoadSuccess = 0;
};
