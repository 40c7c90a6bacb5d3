/*
 * Plays the social login from the account sheet to the synced progress, with a test server, with
 * no server, or with scripted replies. The server tests restart games or open further ones on the
 * same TestServer, which carries the progress between them. The permission test replaces the
 * social network with one that grants what each case lists, then compares the login state, the
 * requests sent and the message shown.
 */
#include "core/app/ApplicationManager.h"
#include "core/dialogs/MessageDialog.h"
#include "level/LevelManager.h"
#include "online/ScriptedBackend.h"
#include "online/facebook/FacebookAPI.h"
#include "player/PlayerData.h"
#include "services/Providers.h"
#include "support/Online.h"

#include <gmock/gmock.h>

namespace FacebookAPI = Backend::FacebookAPI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Logs in at once, with the permissions that the test grants.
class ScriptedNetwork : public services::SocialNetwork {
public:
    void Initialize(std::function<void()> onFinished) override { Engine::Post(std::move(onFinished)); }
    bool IsInitialized() const override { return true; }
    void ActivateApp() override {}
    // Ignores the permissions asked for and hands out the granted ones. The session is set before
    // the callback is posted, so CurrentToken already has a value when the callback runs.
    void LogIn(const std::vector<std::string>&, std::function<void()> onFinished) override
    {
        session = services::SocialToken{.token = "social-token", .userId = "social-id", .permissions = granted};
        Engine::Post(std::move(onFinished));
    }
    std::optional<services::SocialToken> CurrentToken() const override { return session; }
    void LogOut() override { session.reset(); }
    void AppRequest(const std::string&, ResultCallback) override {}
    void ShareLink(const std::string&, const std::string&, const std::string&, ResultCallback) override {}
    void LogAppEvent(const std::string&, std::optional<float>) override {}
    void LogPurchase(float, const std::string&, const services::Parameters&) override {}

    // Read at the moment of LogIn, so a test sets it before each attempt.
    std::vector<std::string> granted;

private:
    std::optional<services::SocialToken> session;
};

} // namespace

TEST(SocialLogin, CarriesTheHigherProgressToBothHomes)
{
    TestServer server;
    const platform::TemporaryFolder behind;
    const auto optionsOf = [](const platform::TemporaryFolder& home) { return GameOptions{.home = home.Path()}; };
    {
        // The device that stays behind: level 8 with 10 coins, its files kept in the folder that
        // the third game opens again.
        OnlineGame game{server, Save().AtLevel(8).WithCoins(10), optionsOf(behind)};
        LogInSocially(game, "Robin");
        game.Restart();
    }
    {
        // A second device logs in to the same account with more progress. Its own level 18 has to
        // survive, and no sync may be left open.
        OnlineGame game{server, Save().AtLevel(18).WithCoins(500)};
        LogInSocially(game, "Robin");
        EXPECT_FALSE(Backend::API::IsSyncing());
        EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 18);
    }
    GameOptions options = ConnectedTo(server, optionsOf(behind));
    // Without booting at once, the game leaves time to subscribe before its first menu, so both
    // menu loads are counted.
    options.boots = false;
    Game game{Save::Fresh(), options};
    int menuLoads = 0;
    ApplicationManager::OnMenuSceneInitialized.Subscribe(Engine::Lifetime(), [&] { ++menuLoads; });
    game.Advance(30);
    EXPECT_EQ(menuLoads, 2);
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 18);
    // The 500 coins of the further device plus a login gift of 150. The 10 coins of the device
    // left behind are not added.
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 650);
    EXPECT_TRUE(FacebookAPI::IsLoggedIn());
}

TEST(SocialLogin, PaysItsGiftOnceAndOnlyInTheMenu)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(12).WithCoins(0).WithTutorialsSeen()};
    game.DraftLevel({"bbgg", "rryy"});
    game.StartLevel();
    FacebookAPI::LoginToFacebookWebsite();
    EnterTestAccount(game, "Robin");
    // The server has accepted the login, but a level is running, so the gift must still be
    // unclaimed here.
    EXPECT_EQ(server.CountRequests("/fblogin_v2 200 SUCCESS"), 1);
    EXPECT_FALSE(FacebookAPI::FBCoinsClaimed());

    // The first restart reaches the menu and turns 0 coins into 150. The second must leave them at
    // 150, which shows that the gift is not paid again.
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        UntilConnected(game);
        EXPECT_EQ(PlayerData::Instance->GetCoins(), 150);
    }
}

TEST(SocialLogin, OutlastsAResumeOrSceneChangeWithoutInternetButNotALogout)
{
    TestServer server;
    OnlineGame game{server};
    LogInSocially(game, "Robin");
    game.UntilNoDialog();
    // From here the device has no internet. Neither coming back to the app nor loading the menu
    // again may end the login or open a message.
    game.Host().TestDevice().reachable = false;
    FacebookAPI::OnApplicationCameBack(false);
    game.Advance(1);
    EXPECT_TRUE(FacebookAPI::IsLoggedIn());
    EXPECT_FALSE(game.Dialog<MessageDialog>());
    ApplicationManager::Instance->StartMenuScene();
    game.UntilMenu();
    EXPECT_TRUE(FacebookAPI::IsLoggedIn());
    EXPECT_FALSE(game.Dialog<MessageDialog>());

    // A logout, in contrast, has to outlive the restart, even though the account is still known to
    // the server.
    FacebookAPI::LogoutClicked();
    game.Restart();
    UntilConnected(game);
    EXPECT_FALSE(FacebookAPI::IsLoggedIn());
}

TEST(SocialLogin, SaysWhyItCannotGoOnAndCanBeCancelled)
{
    Game game;
    FacebookAPI::LoginWithWebsiteDialog();
    game.Tap("AccountName");
    // One character is below the minimum of 3. The later "obin" is added to the same field and
    // makes "Robin", which passes the length check, so the next complaint is about the connection.
    game.Type("R");
    game.Tap("TestAccountSheet/Continue");
    EXPECT_THAT(game.Text("TestAccountSheet/Status"), HasSubstr("3-20 characters"));
    game.Tap("AccountName");
    game.Type("obin");
    game.Tap("TestAccountSheet/Continue");
    game.Frames(2);
    EXPECT_THAT(game.Text("TestAccountSheet/Status"), HasSubstr("cannot be reached"));

    game.PressKey(platform::Key::Escape);
    game.UntilDialog<MessageDialog>();
    EXPECT_TRUE(game.Shows("User cancelled login."));
}

TEST(SocialPosts, AreConfirmedLocallyAndTrackedWhateverTheAnswer)
{
    Game game{Save().AtLevel(12)};
    FacebookAPI::InviteFriends();
    game.Tap("TestPostSheet/Send");
    FacebookAPI::Share();
    game.Tap("TestPostSheet/Cancel");
    // Only the invitation was sent, so only it appears under "social". The attribution entries are
    // written for both, also for the cancelled share.
    EXPECT_THAT(Reported("social", "invite"), ElementsAre(HasSubstr("I'm at level 12 in Tumblix Crush!")));
    EXPECT_THAT(Reported("social", "share"), testing::IsEmpty());
    EXPECT_EQ(Reported("attribution", "fb_invite").size(), 1U);
    EXPECT_EQ(Reported("attribution", "fb_share").size(), 1U);
}

TEST(SocialLogin, EndsInALogoutThatSaysWhyWhenItCannotGoOn)
{
    struct Case {
        std::vector<std::string> granted;
        StatusCode answer;
        std::string_view message;
    };
    // An empty message marks the case that succeeds. It lacks "email", so that permission is
    // optional, while the first case fails for want of "user_friends" although the server would
    // answer SUCCESS.
    const Case cases[] = {
        {{"public_profile", "email"}, StatusCode::SUCCESS, "We need 2 Facebook Permissions"},
        {{"public_profile", "user_friends", "email"}, StatusCode::FB_SYNC_DENIED, "We couldn't sync your devices."},
        {{"public_profile", "user_friends", "email"}, StatusCode::UNAUTHORIZED, "We couldn't log you into Facebook."},
        {{"public_profile", "user_friends"}, StatusCode::SUCCESS, ""},
    };
    auto owned = std::make_unique<ScriptedNetwork>();
    // Moving the pointer does not move the object, so this reference stays usable for as long as
    // the services keep the network.
    ScriptedNetwork& network = *owned;
    services::Current().social = std::move(owned);
    ScriptedGame game;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        network.granted = test.granted;
        game.Http().Reply("/fblogin_v2", Answer(Wire::FacebookCredentialsResponse{}, test.answer));
        game.Http().ForgetRequests();
        FacebookAPI::LoginWithWebsiteDialog();
        game.Advance(2);
        const bool loggedIn = test.message.empty();
        EXPECT_EQ(FacebookAPI::IsLoggedIn(), loggedIn);
        // A failed attempt has to send one logout, also when the permissions were the reason. The
        // requests are forgotten before each case, so the count belongs to this case alone.
        EXPECT_EQ(game.Sent("/fblogout"), loggedIn ? 0U : 1U);
        EXPECT_EQ(game.Sent("/fullfbsync"), 0U);
        if (!loggedIn) {
            EXPECT_TRUE(game.Shows(test.message));
        }
        game.DismissDialogs();
    }

    // With one login already out, another attempt waits for its answer instead of failing.
    game.Http().ForgetRequests();
    // Holding the replies keeps the first request open until both calls are made. The reply of the
    // last case, SUCCESS, is still in place and answers it.
    game.Http().Hold(true);
    FacebookAPI::ServerLogin();
    FacebookAPI::ServerLogin();
    game.Http().Hold(false);
    game.Advance(1);
    EXPECT_EQ(game.Sent("/fblogin_v2"), 1U);
    EXPECT_TRUE(FacebookAPI::IsLoggedIn());
}
