#include "events/rewards/DailyChallengeRewardDialog.h"
#include "online/ValuesOnServer.h"
#include "online/ads/AdManager.h"
#include "services/Providers.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

/// Never has a video.
class EmptyAdNetwork : public services::AdNetwork {
public:
    // Keeps a reference and no copy, so the list has to outlive every call to Load.
    explicit EmptyAdNetwork(std::vector<services::AdRequest>& requests) : requests(requests) {}

    void Initialize(const std::string&, services::RewardedVideoListener&) override {}
    void Load(const services::AdRequest& request) override { requests.push_back(request); }
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void ShowTestSuite(const std::string&) override {}

private:
    std::vector<services::AdRequest>& requests;
};

/// Knows only whether it has been told to be quiet.
class Loudspeaker : public platform::AudioDevice {
public:
    platform::ClipId LoadClip(const std::filesystem::path&) override { return {}; }
    void UnloadClip(platform::ClipId) override {}
    void PlayOneShot(platform::ClipId, float) override {}
    void Play(int, platform::ClipId, bool) override {}
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    void SetSuspended(bool value) override { suspended = value; }

    bool suspended = false;
};

} // namespace

TEST(Videos, PayOnceAndOnlyWhenWatchedToTheEnd)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(17).WithCoins(0)};
    int rewards = 0;
    AdManager::OnVideoReward.Subscribe(Engine::Lifetime(), [&] { ++rewards; });
    game.Open<DailyChallengeRewardDialog>("Coins For You!", 15, true);
    game.Tap("Double");
    // The first video is still showing, so another one is refused.
    EXPECT_FALSE(AdManager::Instance->ShowRewardedVideo());
    game.Advance(4);
    CloseVideoEarly(game);
    game.Advance(6);
    // Closing the video early pays neither the double nor the plain 15 coins, and the dialog can
    // still be tapped again.
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 0);

    game.Tap("Double");
    WatchVideo(game);
    game.Advance(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Reported("analytics", "video_reward_FREE_GOLD_DOUBLE").size(), 1U);
    EXPECT_EQ(Reported("attribution", "video_reward_free_gold_double").size(), 1U);
    game.Restart();
    UntilConnected(game);
    // 15 coins doubled are 30. Reading them from the server after a restart shows that the reward
    // was also saved there.
    EXPECT_EQ(ValuesOnServer(server).playerCoins, 30);
}

TEST(Videos, HoldTheGameStillAndSilent)
{
    Game game{{}, {.prepare = [](platform::HeadlessHost& host) { host.audio = std::make_unique<Loudspeaker>(); }}};
    // The cast holds because the prepare step above has installed exactly this type.
    const auto& speaker = static_cast<Loudspeaker&>(*game.Host().audio);
    bool rang = false;
    // A marker one second ahead in game time. Four seconds of play and a suspension of 60 pass
    // under the video without reaching it. Once the video is over, 1.1 seconds are enough.
    Tween::TimelineOf(Engine::Lifetime()).At(1, [&] { rang = true; });
    ASSERT_TRUE(AdManager::Instance->ShowRewardedVideo());
    game.Advance(2);
    game.Suspend(60);
    game.Advance(2);
    EXPECT_TRUE(game.IsShown("VideoSheet"));
    EXPECT_TRUE(speaker.suspended);
    EXPECT_FALSE(rang);

    WatchVideo(game);
    game.Advance(1.1);
    EXPECT_FALSE(speaker.suspended);
    EXPECT_TRUE(rang);
}

TEST(Videos, ThatDoNotLoadAreAskedForEveryHalfMinute)
{
    for (const bool developer : {false, true}) {
        std::vector<services::AdRequest> requests;
        services::Current().ads = std::make_unique<EmptyAdNetwork>(requests);
        Game game{{}, {.developer = developer, .boots = false}};
        // Set before the game boots. Only the developer's requests may carry these three devices.
        game.Host().settings.services.adTestDevices = {"one", "two", "three"};
        if (developer) {
            game.Tap("DeveloperConfirmation");
        }
        game.UntilMenu();
        EXPECT_FALSE(AdManager::Instance->ShowRewardedVideoFor(RewardedAdType::FREE_GOLD));
        game.Advance(0.5);
        EXPECT_TRUE(game.Shows("Ad is loading. Please wait..."));

        game.Advance(25);
        // After 25.5 seconds there is only the first request. After 65.5 seconds two more have
        // followed, one for each full half minute.
        EXPECT_EQ(requests.size(), 1U);
        game.Advance(40);
        ASSERT_EQ(requests.size(), 3U);
        EXPECT_EQ(requests.back().testDevices.size(), developer ? 3U : 0U);
    }
}
