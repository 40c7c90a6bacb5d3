/*
 * Follows an account through registration, sync, changes of name and country, and support
 * requests, and checks what is stored, returned and kept secret. Registering a known device leads
 * one of two ways: without sync values it yields a new token at once, with them it yields a
 * one-time key that API_FULL_DEVICE_SYNC exchanges for the stored data and a token. A TestPlayer
 * goes on sending the token it holds, so a test that obtains a new one has to assign it. Server
 * time is moved with Advance rather than waited for.
 */
#include "server/Files.h"
#include "server/ServerTest.h"

namespace server_test {
namespace {

// Sends the same device id again, as a game that lost its local data would. The level is 1
// whatever the account has reached, so it must not be taken for the player's progress.
AccessToken RegisterAgain(TestPlayer& player)
{
    return player.Post(API_REGISTRATION, {.currentLevel = 1, .deviceID = player.deviceId});
}

TEST(Accounts, AKnownDeviceWithoutSyncValuesGetsItsAccountAndANewToken)
{
    const TestServer server;
    TestPlayer player{server};
    player.Register(1);
    EXPECT_EQ(player.Post(API_LOGIN).user->userID, player.userId);

    const auto again = RegisterAgain(player);
    EXPECT_TRUE(again.Succeeded());
    EXPECT_EQ(again.user->userID, player.userId);
    // The player still sends its first token here, and handing out the second one has made that
    // invalid.
    EXPECT_EQ(player.Post(API_LOGIN).statusCode, StatusCode::INVALID_TOKEN);
    player.token = again.token.Str();
    EXPECT_TRUE(player.Post(API_LOGIN).Succeeded());
}

TEST(Accounts, ADeviceSyncRestoresEverythingAsSentAfterARestart)
{
    TestServer server;
    TestPlayer player{server, 25};
    // Nearly every number differs from the others, so two fields swapped on the way in or out
    // would show in the comparison.
    const PlayerSyncValues values{{}, 25, 99, 700, 1, 2, 3, 4, 5, 6, 7, 8, false, 0};
    player.Post(API_SEND_SYNC_VALUES, values);
    const std::string teamId = player.CreateTeam();
    player.SetNickname("Ada");
    // The restart makes sure that the values come from storage and not from the memory of the
    // running server.
    server.Stop();
    server.Start();

    player.token = "";
    const auto offer = RegisterAgain(player);
    EXPECT_EQ(offer.statusCode, StatusCode::FULL_SYNC_DEVICE);
    // No token comes with the offer: the device gets one only by redeeming the key, in the reply
    // to the full sync.
    EXPECT_TRUE(offer.token.IsNull());
    const auto sync = player.Post(API_FULL_DEVICE_SYNC, {.syncUUID = offer.syncUUID, .deviceID = player.deviceId});
    // Compared as JSON, so that every field which is sent takes part.
    EXPECT_EQ(ToJson(sync.playerSyncValues.value()), ToJson(values));
    EXPECT_EQ(sync.user->userID, player.userId);
    EXPECT_EQ(sync.user->nickname, "Ada");
    EXPECT_EQ(sync.team.value().teamID, teamId);
    EXPECT_FALSE(sync.joinHeavenTrialResponse);

    player.token = sync.accessToken->token.Str();
    EXPECT_TRUE(player.Post(API_LOGIN).team.value().userIsTeamLeader);
}

TEST(Accounts, ASyncKeyWorksOnceSoonAndOnlyForItsDevice)
{
    TestServer server;
    TestPlayer player{server, 5};
    TestPlayer other{server, 5};
    // The request always comes from the same player; only the key and the device id it names vary.
    const auto sync = [&](const Text& key, const TestPlayer& device) {
        return player.Post(API_FULL_DEVICE_SYNC, {.syncUUID = key, .deviceID = device.deviceId}).Succeeded();
    };
    const Text key = RegisterAgain(player).syncUUID;
    // Gives the other device a pending key of its own, so the refusal below is due to the key not
    // being its own and not to a lack of any offer.
    RegisterAgain(other);
    EXPECT_FALSE(sync(key, other));
    EXPECT_FALSE(sync("", player));
    // The two failed attempts before must not have used the key up. This one does, so repeating it
    // fails.
    EXPECT_TRUE(sync(key, player));
    EXPECT_FALSE(sync(key, player));

    const Text late = RegisterAgain(player).syncUUID;
    // The key was never used, so its age alone, five minutes, has to make it invalid.
    server.Advance(5min);
    EXPECT_FALSE(sync(late, player));
}

TEST(Accounts, ValuesOutOfRangeAreRefused)
{
    const TestServer server;
    TestPlayer player{server, 5};
    // In turn a missing device id, a blank one, a level above 601 and an overlong device model.
    // Only the first element names its type, which the braces after it take over.
    for (const BackendUser& user : {BackendUser{.currentLevel = 1},
                                    {.currentLevel = 1, .deviceID = " "},
                                    {.currentLevel = 602, .deviceID = "device"},
                                    {.currentLevel = 1, .deviceID = "device", .deviceModel = std::string(300, 'x')}}) {
        EXPECT_EQ(player.Post(API_REGISTRATION, user).statusCode, StatusCode::INVALID_DATA) << ToJson(user);
    }
    for (const PlayerSyncValues& values : {PlayerSyncValues{},
                                           {.playerLevel = 602},
                                           {.playerLevel = 9, .playerCoins = -1},
                                           {.playerLevel = 9, .playerUserPower4 = 100'000}}) {
        EXPECT_EQ(player.Post(API_SEND_SYNC_VALUES, values).statusCode, StatusCode::INVALID_DATA) << ToJson(values);
    }
    // Nothing from the refused requests may have been stored, so the level is still that of the
    // first registration.
    EXPECT_EQ(player.Post(API_LOGIN).user->currentLevel, 5);
}

TEST(Accounts, NamesAndCountriesAreJudgedByOkAndAMessage)
{
    const TestServer server;
    TestPlayer player{server, 1};
    // The quote and the dashes would end a string and start a comment in SQL pasted together from
    // text. They have to be stored as ordinary characters, with only the outer spaces trimmed.
    const auto renamed = player.Post(API_CHANGE_NICKNAME, {.nickname = " Zoë'); -- "});
    EXPECT_TRUE(renamed.ok);
    EXPECT_EQ(renamed.nickname, "Zoë'); --");
    EXPECT_TRUE(player.Post(API_CHANGE_COUNTRY, {.country = "Peru"}).ok);

    // A null name, one that is too short once trimmed to "ab", one with a control character and
    // one of 21 characters.
    for (const Text& bad : {Text{}, Text{" ab "}, Text{"a\x1b[b"}, Text{std::string(21, 'a')}}) {
        const auto refused = player.Post(API_CHANGE_NICKNAME, {.nickname = bad});
        // Fails if either part is true, so a refusal needs both ok unset and a message to show.
        EXPECT_FALSE(refused.ok || refused.errorMessage.IsNullOrEmpty()) << bad.Str();
    }
    // Differs from the accepted "Peru" only in its first letter, so countries are matched with
    // regard to case.
    const auto moved = player.Post(API_CHANGE_COUNTRY, {.country = "peru"});
    EXPECT_FALSE(moved.ok || moved.errorMessage.IsNullOrEmpty());

    const auto user = player.Post(API_LOGIN).user.value();
    EXPECT_EQ(user.nickname, renamed.nickname);
    EXPECT_EQ(user.country, "Peru");
    // A player who never registered is refused with a message too, as this reply is judged by that
    // field.
    EXPECT_FALSE(TestPlayer{server}.Post(API_CHANGE_NICKNAME, {.nickname = "Eve"}).errorMessage.IsNullOrEmpty());
}

TEST(Accounts, NoSecretReachesAReplyTheLogOrTheDisk)
{
    TestServer server;
    TestPlayer player{server};
    // Registered by hand, because the device model has to be a text that can be searched for
    // afterwards.
    const BackendUser registration{.currentLevel = 30, .deviceID = player.deviceId, .deviceModel = "Secret phone"};
    player.token = player.Post(API_REGISTRATION, registration).token.Str();
    player.userId = player.Post(API_LOGIN).user->userID.Str();
    // Level, team and ticket spread the player's data over several features before the replies and
    // the disk are searched.
    player.SetLevel(30);
    player.CreateTeam();
    player.Post(API_CONTACT, {.email = "a@b.c", .issue = std::string(20, 'x'), .deviceID = player.deviceId});
    std::string replies = ToJson(player.LogInSocially("Ada")) + ToJson(player.Post(API_LOGIN));
    for (const Endpoint& endpoint : API_ENDPOINTS) {
        // Collects the raw body of each GET endpoint, with the player's own id filled in where a
        // path takes an argument.
        replies += endpoint.verb == Verb::GET ? player.Send(endpoint, "", player.userId).body : "";
    }
    // Puts the token into a path, so a log that writes down paths as they come would contain it.
    player.Get(API_PLAYERINFO, player.token);
    const std::string key = RegisterAgain(player).syncUUID.Str();
    server.Stop();

    EXPECT_THAT(replies, Not(HasSubstr("Secret phone")));
    const std::string disk = StoredData(server.Storage());
    // The user id is no secret and has to be found. Without this check, a search through the wrong
    // or empty data would pass as well.
    EXPECT_NE(disk.find(player.userId), disk.npos);
    for (const std::string& secret : {player.deviceId, player.token, player.social.fbAccessToken.Str(), key}) {
        EXPECT_EQ(replies.find(secret), replies.npos);
        EXPECT_EQ(disk.find(secret), disk.npos);
        EXPECT_EQ(server.CountRequests(secret), 0);
    }
    // Shows that the log does record requests, both registrations among them, so the zero counts
    // above mean something.
    EXPECT_EQ(server.CountRequests("POST /register 200"), 2);
}

TEST(Support, TheFaqDocumentCarriesThePacketsVersion)
{
    const TestServer server;
    const auto answer = TestPlayer{server, 1}.Get(API_FAQ);
    // The document arrives as JSON text inside the packet, so it is parsed a second time here.
    const auto document = FromJson<MorvexFaq>(answer.jsonString.Str()).value();
    EXPECT_GT(answer.version, 0);
    EXPECT_EQ(document.version, answer.version);
    EXPECT_TRUE(document.faq.at(0).isHeading);
    EXPECT_FALSE(document.faq.at(1).message.IsNullOrEmpty());
}

TEST(Support, TakesOneTicketADayAndBoundedLogs)
{
    TestServer server;
    TestPlayer player{server, 1};
    const ContactRequest ticket{.email = "ada@example.org", .issue = "Level 12 is far too hard"};
    // An issue that is too short is refused without using up the allowance, as the proper ticket
    // right after it is accepted.
    EXPECT_EQ(player.Post(API_CONTACT, {.email = ticket.email, .issue = "Help"}).statusCode, StatusCode::INVALID_DATA);
    EXPECT_TRUE(player.Post(API_CONTACT, ticket).Succeeded());
    EXPECT_EQ(player.Post(API_CONTACT, ticket).statusCode, StatusCode::REQUEST_IN_PROGRESS);
    // Twelve hours are enough for the next ticket to be taken.
    server.Advance(12h);
    EXPECT_TRUE(player.Post(API_CONTACT, ticket).Succeeded());

    EXPECT_TRUE(player.Post(API_LOGDATA, {.dataList = {"one", "two"}}).Succeeded());
    // One line more than the 100 that a single request may carry.
    EXPECT_FALSE(player.Post(API_LOGDATA, {.dataList = std::vector<std::string>(101)}).Succeeded());
}

TEST(Support, KeepsTheNewestLogLinesHoweverTheirIdsRun)
{
    const TestServer server;
    TestPlayer player{server, 1};
    const auto database = server.ConnectToDatabase();
    int written = 0;
    // Stores a running number as the text of each line, so age can be judged without the ids.
    // Filler rows are deleted only after the new lines are in, and have to be gone before kept()
    // reads the texts as numbers.
    const auto send = [&](int count) {
        LogDataRequest request;
        for (; count > 0; --count) {
            request.dataList.push_back(std::to_string(written++));
        }
        ASSERT_TRUE(player.Post(API_LOGDATA, request).Succeeded());
        database->Run("DELETE FROM client_logs WHERE line = 'gap'");
    };
    // As transactions that were undone or run again leave them on PostgreSQL. SQLite goes on after its highest id,
    // which is therefore left in place until the next lines are stored.
    const auto skipIds = [&] {
        database->RunScript(EngineUnderTest() == server::Engine::Sqlite
                                ? "INSERT INTO client_logs SELECT max(id) + 700, player_id, 0, 'gap' FROM client_logs"
                                : "SELECT setval(pg_get_serial_sequence('client_logs', 'id'), "
                                  "(SELECT max(id) FROM client_logs) + 700)");
    };
    const auto kept = [&](int from) {
        return database->Number("SELECT count(*) FROM client_logs WHERE CAST(line AS BIGINT) >= ?", from);
    };

    for (int batch = 0; batch < 100; ++batch) {
        // 99 batches of 100 and one of 99 make 9,999 lines, one below the limit of 10,000. Ids
        // jump by 700 after batches 0, 30, 60 and 90, so a limit reckoned from the highest id
        // would already have dropped lines that must still be there.
        send(batch == 99 ? 99 : 100);
        if (batch % 30 == 0) {
            skipIds();
        }
    }
    EXPECT_EQ(kept(0), 9'999);
    for (int batch = 0; batch < 5; ++batch) {
        send(100);
    }
    // 10,499 lines have been written by now, so the newest 10,000 start at number 499 and none of
    // them may be missing.
    EXPECT_EQ(kept(written - 10'000), 10'000);
    // Older lines need not go at once, but fewer than 100 may be left beyond the limit.
    EXPECT_LT(kept(0), 10'100);
}

} // namespace
} // namespace server_test
