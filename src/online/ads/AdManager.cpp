#include "online/ads/AdManager.h"

#include "core/app/ApplicationManager.h"
#include "core/screen/TransformUtils.h"
#include "core/util/Log.h"
#include "core/util/PlatformUtils.h"
#include "core/util/RegisterInstance.h"
#include "engine/base/Utf8.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/analytics/MorvexTenjin.h"
#include "platform/Host.h"
#include "services/Providers.h"

namespace {

constexpr double REWARDED_VIDEO_LOAD_CHECK_INTERVAL = 30;
constexpr double REWARDED_VIDEO_NOT_LOADING_THRESHOLD = 20;

services::AdNetwork& Network()
{
    return *services::Current().ads;
}

const platform::Settings::Services& Settings()
{
    return platform::Current().settings.services;
}

} // namespace

void AdManager::OnCreated()
{
    RegisterInstance(this, SecondInstance::IS_DESTROYED);
}

void AdManager::Initialize()
{
    Logs::Debug("Initializing AdManager");
    Network().Initialize(Settings().adAppId, *this);
    initialized = true;
    RequestRewardBasedVideo();
}

bool AdManager::IsRewardedVideoLoaded() const
{
    return initialized && Network().IsLoaded();
}

bool AdManager::ShowRewardedVideo()
{
    if (!IsRewardedVideoLoaded()) {
        Logs::Debug("ShowRewardedVideo - Video Not Loaded");
        return false;
    }
    Logs::Debug("ShowRewardedVideo - Success Show()");
    Network().Show();
    return true;
}

bool AdManager::ShowRewardedVideoFor(RewardedAdType type)
{
    if (PlatformUtils::isWindows()) {
        rewardedAdType = type;
        OnVideoReward.Raise();
        return true;
    }
    if (!IsRewardedVideoLoaded()) {
        ApplicationManager::AnimateTxt("Ad is loading. Please wait...", TransformUtils::PercentToXY(50, 30));
        return false;
    }
    rewardedAdType = type;
    return ShowRewardedVideo();
}

void AdManager::RequestRewardBasedVideo()
{
    services::AdRequest request{.adUnitId = Settings().rewardedAdUnitId};
    if (platform::Current().device->developer) {
        request.testDevices = Settings().adTestDevices;
    }
    Network().Load(request);
}

void AdManager::ShowTestSuite()
{
    Network().ShowTestSuite(Settings().adAppId);
}

void AdManager::Update()
{
    if (std::exchange(videoFinished, false) && OnVideoReward.HasSubscribers()) {
        PayReward();
    }
    CheckLoad();
    if (std::exchange(videoRewardStateChanged, false)) {
        if (rewardedAdState == RewardedAdState::LOADED) {
            lastLoadSuccess = Time::Now();
        }
        OnVideoRewardStateChanged.Raise(rewardedAdState);
    }
}

void AdManager::PayReward()
{
    MorvexFirebase::Guard([event = fmt::format("video_reward_{}", NameOf(rewardedAdType))] {
        MorvexFirebase::LogEvent(event);
        MorvexTenjin::TrackEvent(utf8::ToLower(event));
    });
    OnVideoReward.Raise();
}

void AdManager::CheckLoad()
{
    const double now = Time::Now();
    if (now <= nextLoadCheck) {
        return;
    }
    nextLoadCheck = now + REWARDED_VIDEO_LOAD_CHECK_INTERVAL;
    Logs::Debug("REWARDED LOAD CHECK 1");
    if (initialized && !IsRewardedVideoLoaded() && now - lastLoadSuccess > REWARDED_VIDEO_NOT_LOADING_THRESHOLD) {
        Logs::Debug("REWARDED LOAD CHECK 2");
        RequestRewardBasedVideo();
    }
}

void AdManager::SetState(RewardedAdState state)
{
    videoRewardStateChanged = true;
    rewardedAdState = state;
}

void AdManager::OnLoaded()
{
    Logs::Debug("RewardedVideo Loaded event received");
    SetState(RewardedAdState::LOADED);
}

void AdManager::OnFailedToLoad(const std::string& message)
{
    Logs::Debug("RewardedVideo FailedToLoad event received with message: {}", message);
}

void AdManager::OnOpening()
{
    Logs::Debug("RewardedVideo Opened event received");
}

void AdManager::OnStarted()
{
    Logs::Debug("RewardedVideo Started event received");
    SetState(RewardedAdState::NOT_LOADED);
}

void AdManager::OnRewarded(int amount, const std::string& type)
{
    Logs::Debug("RewardedVideo Rewarded event received for {} {}", amount, type);
    videoFinished = true;
}

void AdManager::OnClosed()
{
    Logs::Debug("RewardedVideo Closed event received");
    RequestRewardBasedVideo();
}

void AdManager::OnLeavingApplication()
{
    Logs::Debug("RewardedVideo LeftApp event received");
}
