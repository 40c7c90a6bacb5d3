#include "online/ads/AdManager.h"
#include "services/Providers.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

/// Never has a video.
class EmptyAdNetwork : public services::AdNetwork {
public:
    explicit EmptyAdNetwork(std::vector<services::AdRequest>& requests) : requests(requests) {}

    void Initialize(const std::string&, services::RewardedVideoListener&) override {}
    void Load(const services::AdRequest& request) override { requests.push_back(request); }
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void ShowTestSuite(const std::string&) override {}

private:
    std::vector<services::AdRequest>& requests;
};

} // namespace

TEST(Videos, PayOnceAndOnlyWhenWatchedToTheEnd)
{
    Game game;
    int rewards = 0;
    AdManager::OnVideoReward.Subscribe(Engine::Lifetime(), [&] { ++rewards; });
    ASSERT_TRUE(AdManager::Instance->ShowRewardedVideoFor(RewardedAdType::EXTRA_MOVES));
    EXPECT_FALSE(AdManager::Instance->ShowRewardedVideo());
    game.Advance(4);
    CloseVideoEarly(game);
    game.Advance(6);
    EXPECT_EQ(rewards, 0);

    ASSERT_TRUE(AdManager::Instance->ShowRewardedVideo());
    WatchVideo(game);
    game.Advance(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Reported("analytics", "video_reward_EXTRA_MOVES").size(), 1U);
    EXPECT_EQ(Reported("attribution", "video_reward_extra_moves").size(), 1U);
}

TEST(Videos, ThatDoNotLoadAreAskedForEveryHalfMinute)
{
    for (const bool developer : {false, true}) {
        std::vector<services::AdRequest> requests;
        services::Current().ads = std::make_unique<EmptyAdNetwork>(requests);
        Game game{{}, {.developer = developer, .boots = false}};
        game.Host().settings.services.adTestDevices = {"one", "two", "three"};
        if (developer) {
            game.Tap("DeveloperConfirmation");
        }
        game.UntilMenu();
        EXPECT_FALSE(AdManager::Instance->ShowRewardedVideoFor(RewardedAdType::FREE_GOLD));
        game.Advance(0.5);
        EXPECT_TRUE(game.Shows("Ad is loading. Please wait..."));

        game.Advance(25);
        EXPECT_EQ(requests.size(), 1U);
        game.Advance(40);
        ASSERT_EQ(requests.size(), 3U);
        EXPECT_EQ(requests.back().testDevices.size(), developer ? 3U : 0U);
    }
}
