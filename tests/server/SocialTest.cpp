/*
 * Checks logging in through a social identity provider: who is let in, when one device is offered
 * the further progress of another, and who appears among friends. LogInSocially with the same name
 * stands for the same person on several players, and leaves the credentials in player.social for
 * later requests. A login that finds a further account hands out a syncUUID, which Sync then
 * redeems. Each test starts its own server.
 */
#include "server/ServerTest.h"

namespace server_test {
namespace {

// Reads the player's own social id, so the player must have logged in socially first.
FullSyncResponse Sync(TestPlayer& player, const Text& key)
{
    return player.Post(API_FULL_FB_SYNC, {.syncUUID = key, .fbUserID = player.social.fbUserID});
}

TEST(Social, LoginAndLogoutCanBeRepeatedAndOnlyTheFirstLoginIsFirst)
{
    const TestServer server;
    TestPlayer player{server, 5};
    EXPECT_TRUE(player.Post(API_FB_LOGOUT).Succeeded());
    EXPECT_TRUE(player.LogInSocially("Ada").firstLogin);
    EXPECT_FALSE(player.Post(API_FB_LOGIN, player.social).firstLogin);
    EXPECT_TRUE(player.Post(API_FB_LOGOUT).Succeeded());
    EXPECT_FALSE(player.Get(API_FB_FRIENDS).Succeeded());

    // After a logout, and with the name in capitals, the login is still not a first one.
    const auto again = player.LogInSocially("ADA");
    EXPECT_TRUE(again.Succeeded());
    EXPECT_FALSE(again.firstLogin);
}

TEST(Social, TheProviderMustVouchForTheToken)
{
    const TestServer server;
    TestPlayer ada{server, 50};
    TestPlayer eve{server, 1};
    ada.LogInSocially("Ada");
    eve.LogInSocially("Eve");

    // Eve's token is genuine but vouches for eve, so it must not open ada's id.
    FacebookCredentials forged = eve.social;
    forged.fbUserID = ada.social.fbUserID;
    EXPECT_EQ(eve.Post(API_FB_LOGIN, forged).statusCode, StatusCode::UNAUTHORIZED);
    forged.fbAccessToken = "guess";
    EXPECT_EQ(eve.Post(API_FB_LOGIN, forged).statusCode, StatusCode::UNAUTHORIZED);
    eve.social.permissions = {"public_profile"};
    EXPECT_EQ(eve.Post(API_FB_LOGIN, eve.social).statusCode, StatusCode::FACEBOOK_INSUFFICIENT_PERMISSIONS);
}

TEST(Social, WithoutAProviderNobodyLogsIn)
{
    const TestServer server{"identity.stand_in = false"};
    TestPlayer player{server, 5};
    EXPECT_EQ(player.Post(STAND_IN_LOGIN, {.name = "Ada"}).statusCode, StatusCode::FACEBOOK_CREDENTIALS_NOT_SET);
    EXPECT_EQ(player.Post(API_FB_LOGIN, {.fbUserID = "1", .fbAccessToken = "2", .clientLevel = 5}).statusCode,
              StatusCode::FACEBOOK_CREDENTIALS_NOT_SET);
}

TEST(Social, TheDeviceThatIsBehindCatchesUpOnce)
{
    const TestServer server;
    TestPlayer phone{server, 5};
    TestPlayer tablet{server, 40};
    tablet.SetNickname("Countess");
    EXPECT_TRUE(phone.LogInSocially("Ada").Succeeded());
    EXPECT_TRUE(tablet.LogInSocially("Ada").Succeeded());

    const auto offer = phone.Post(API_FB_LOGIN, phone.social);
    EXPECT_EQ(offer.statusCode, StatusCode::FB_SYNC_AVAILABLE);
    // The offer was made to the phone. The tablet's attempt fails and must not use the key up,
    // since the phone redeems it next.
    EXPECT_FALSE(Sync(tablet, offer.syncUUID).Succeeded());
    const auto sync = Sync(phone, offer.syncUUID);
    EXPECT_EQ(sync.playerSyncValues.value().playerLevel, 40);
    EXPECT_EQ(sync.user->nickname, "Countess");
    // The phone takes over level and nickname but stays its own account, with its own id and no
    // new token.
    EXPECT_EQ(sync.user->userID, phone.userId);
    EXPECT_FALSE(sync.accessToken);
    EXPECT_FALSE(Sync(phone, offer.syncUUID).Succeeded());

    EXPECT_EQ(phone.Post(API_LOGIN).user->currentLevel, 40);
    EXPECT_TRUE(phone.Post(API_FB_LOGIN, phone.social).Succeeded());
    EXPECT_TRUE(tablet.Post(API_FB_LOGIN, tablet.social).Succeeded());

    // Both stood at 40; a lead of one level is enough for a new offer.
    tablet.SetLevel(41);
    EXPECT_EQ(phone.Post(API_FB_LOGIN, phone.social).statusCode, StatusCode::FB_SYNC_AVAILABLE);
}

TEST(Social, ASyncIntoTheTrialPutsTheCallerInAGroup)
{
    const TestServer server;
    TestPlayer veteran{server, 601};
    const auto season = veteran.Post(API_JOIN_HEAVEN_TRIAL);
    veteran.Post(API_SEND_SYNC_VALUES, {.playerLevel = 601, .isInHeavenTrial = true, .heavenTrialStageNumber = 4});
    veteran.LogInSocially("Ada");

    TestPlayer fresh{server, 1};
    // The login is evaluated before Sync's body runs, so the social id is there when Sync reads
    // it.
    const auto sync = Sync(fresh, fresh.LogInSocially("Ada").syncUUID);
    EXPECT_EQ(sync.joinHeavenTrialResponse.value().levelsString, season.levelsString);
    EXPECT_FALSE(fresh.Get(API_SERVER_SNAPSHOT).user->heavenTrialGroupID.IsNullOrEmpty());
}

TEST(Social, FriendsIncludeTheCallerAndHavePictures)
{
    const TestServer server;
    TestPlayer ada{server, 5};
    TestPlayer bob{server, 9};
    TestPlayer stranger{server, 99};
    ada.LogInSocially("Ada");
    bob.LogInSocially("Bob");

    const auto friends = ada.Get(API_FB_FRIENDS).profiles;
    ASSERT_THAT(Column(friends, &FacebookCredentials::fbName), ElementsAre("Bob", "Ada"));
    EXPECT_EQ(friends[1].backendUser->position, 2);
    EXPECT_TRUE(friends[0].backendUser->hasProfilePicture);

    TestPlayer anyone{server};
    EXPECT_TRUE(anyone.Send(PROFILE_PICTURE, "", bob.userId).body.starts_with("\x89PNG"));
    EXPECT_EQ(anyone.Send(PROFILE_PICTURE, "", stranger.userId).status, 404);
    // A path that climbs out of the pictures with ".." gets the same 404 as a picture that does
    // not exist, even with a matching ending.
    EXPECT_EQ(anyone.Send({Verb::GET, "/profilepictures/profile_picture_/../private-key.pem#.png"}).status, 404);
}

TEST(Social, AFriendShowsOnceAsTheirFurthestAccountThatIsLoggedIn)
{
    const TestServer server;
    TestPlayer ada{server, 5};
    TestPlayer bobOnPhone{server, 9};
    TestPlayer bobOnTablet{server, 30};
    TestPlayer bobLoggedOut{server, 90};
    TestPlayer carolLoggedOut{server, 12};
    ada.LogInSocially("Ada");
    for (TestPlayer* bob : {&bobOnPhone, &bobOnTablet, &bobLoggedOut}) {
        bob->LogInSocially("Bob");
    }
    carolLoggedOut.LogInSocially("Carol");
    // These log out after all have logged in: bob's furthest account, at level 90, gives way to
    // the one at 30, and carol, who has no other, is not listed.
    for (TestPlayer* gone : {&bobLoggedOut, &carolLoggedOut}) {
        ASSERT_TRUE(gone->Post(API_FB_LOGOUT).Succeeded());
    }

    const auto friends = ada.Get(API_FB_FRIENDS).profiles;
    ASSERT_THAT(Column(friends, &FacebookCredentials::fbName), ElementsAre("Bob", "Ada"));
    EXPECT_EQ(friends[0].backendUser->userID, bobOnTablet.userId);
}
} // namespace
} // namespace server_test
