/*
 * Plays several players against a test server through its API and checks where they stand: in the
 * world and country lists, on player cards and in the high scores of one level. Ties go to whoever
 * got there first, so the order in which players are created, levelled and win is part of the
 * expected results. Each test starts its own server. Some also read the database, to compare
 * stored counts and times with the replies.
 */
#include "server/ServerTest.h"

#include <algorithm>
#include <deque>

namespace server_test {
namespace {

TEST(Rankings, GoByLevelAndThenByWhoWasFirst)
{
    TestServer server;
    TestPlayer early{server, 10};
    TestPlayer late{server, 10};
    TestPlayer best{server, 3};
    best.SetLevel(50);
    // Early already has level 10. Sending it again must not count as reaching it anew, or early
    // would fall behind late.
    early.SetLevel(10);
    late.Post(API_CHANGE_COUNTRY, {.country = "Peru"});

    const auto world = late.Get(API_HIGHSCORES_WORLD_TOP_50).users;
    EXPECT_THAT(Column(world, &BackendUser::userID), ElementsAre(best.userId, early.userId, late.userId));
    EXPECT_THAT(Column(world, &BackendUser::position), ElementsAre(1, 2, 3));
    EXPECT_THAT(Column(late.Get(API_HIGHSCORES_COUNTRY_TOP_50).users, &BackendUser::userID), ElementsAre(late.userId));

    // From here on only best asks, since a request by late would turn its card's text into "Now".
    server.Advance(2h);
    const auto card = best.Get(API_PLAYERINFO, late.userId);
    EXPECT_EQ(card.worldRank, 3);
    EXPECT_EQ(card.countryRank, 1);
    EXPECT_EQ(card.lastSeen, "2 hours ago");
    EXPECT_EQ(best.Get(API_PLAYERINFO, early.userId).countryRank, 2);
    EXPECT_EQ(best.Get(API_PLAYERINFO, "' OR 1=1 --").statusCode, StatusCode::USER_NOT_FOUND);
}

TEST(Rankings, WhoReachesALevelLaterIsBehindHoweverOftenTheLevelIsSent)
{
    const TestServer server;
    TestPlayer older{server, 10};
    TestPlayer newer{server, 10};
    newer.SetLevel(11);
    older.SetLevel(11);
    newer.SetLevel(11);
    older.SetLevel(11);

    EXPECT_THAT(Column(older.Get(API_HIGHSCORES_WORLD_TOP_50).users, &BackendUser::userID),
                ElementsAre(newer.userId, older.userId));
    EXPECT_EQ(newer.Get(API_PLAYERINFO, older.userId).worldRank, 2);
    // The world's head count and the country's, of two players each.
    const auto database = server.ConnectToDatabase();
    EXPECT_EQ(database->Number("SELECT sum(players) FROM level_census WHERE level = 11"), 4);
    // Both started at level 10, so the rows they left must be back at 0; a row itself may stay.
    EXPECT_EQ(database->Number("SELECT count(*) FROM level_census WHERE level <> 11 AND players <> 0"), 0);
}

TEST(Rankings, ACardHasThePlacesOfTheTopListsOnEitherSideOfTheCensusBands)
{
    TestServer server;
    // The census also counts by bands of 32 levels: these players start and end at the bands' edges, cross them both
    // ways, and two of them end level.
    const std::pair<int, int> moves[] = {{1, 1},   {31, 32}, {32, 31}, {33, 95}, {64, 64},
                                         {65, 63}, {96, 2},  {31, 31}, {64, 40}};
    std::deque<TestPlayer> players;
    for (const auto& [from, to] : moves) {
        players.emplace_back(server, from);
        if (players.size() % 3 == 1) {
            players.back().Post(API_CHANGE_COUNTRY, {.country = "Peru"});
        }
    }
    for (std::size_t at = 0; at < players.size(); ++at) {
        players[at].SetLevel(moves[at].second);
    }
    // This player moves after its level change, so its new level 32 has to leave one country's
    // counts and enter the other's.
    players[1].Post(API_CHANGE_COUNTRY, {.country = "Peru"});

    const auto placeIn = [](const std::vector<BackendUser>& top, const std::string& userId) {
        const auto ids = Column(top, &BackendUser::userID);
        return static_cast<int>(std::find(ids.begin(), ids.end(), userId) - ids.begin()) + 1;
    };
    // The player in question asks for the lists, as the country list is that of the caller's
    // country. The two who end at level 31 share a country, so card and list must break that tie
    // alike.
    for (auto& player : players) {
        const auto card = players.front().Get(API_PLAYERINFO, player.userId);
        EXPECT_EQ(card.worldRank, placeIn(player.Get(API_HIGHSCORES_WORLD_TOP_50).users, player.userId));
        EXPECT_EQ(card.countryRank, placeIn(player.Get(API_HIGHSCORES_COUNTRY_TOP_50).users, player.userId));
    }
    const auto database = server.ConnectToDatabase();
    // Integer division puts levels 64 to 95 in band 2 and 96 in band 3. A band that missed a
    // crossing would differ from the sum of its levels.
    EXPECT_EQ(database->Number("SELECT count(*) FROM level_band_census b WHERE players <> (SELECT sum(players) "
                               "FROM level_census c WHERE c.country = b.country AND c.level / 32 = b.band)"),
              0);
}

TEST(Rankings, APlayerIsLastSeenAtTheLatestRequestWrittenDownAtMostEveryFiveMinutes)
{
    TestServer server;
    TestPlayer ada{server, 10};
    TestPlayer bob{server, 10};
    const auto database = server.ConnectToDatabase();
    const auto written = [&] {
        return server::Time{
                   server::Duration{database->Number("SELECT seen_at FROM players WHERE user_id = ?", ada.userId)}} -
               TestServer::START;
    };
    // Bob looks, because a request by ada could itself move the time that is being checked.
    const auto lastSeen = [&] { return bob.Get(API_PLAYERINFO, ada.userId).lastSeen; };

    const std::function<void()> requests[] = {
        [&] { ada.Get(API_SERVER_SNAPSHOT); },
        [&] { ada.Post(API_LOGIN); },
        [&] { ada.Post(API_CHANGE_COUNTRY, {.country = "Peru"}); },
        [&] { ada.Get(API_PLAYERINFO, "nobody"); },
    };
    server::Duration marked{};
    for (const auto& request : requests) {
        server.Advance(2h);
        EXPECT_EQ(lastSeen(), "2 hours ago");
        request();
        marked = server.Now() - TestServer::START;
        EXPECT_EQ(written(), marked);
        EXPECT_EQ(lastSeen(), "Now");

        // One second short of five minutes, the request is answered but the stored time stays, so
        // the card shows 4 minutes although ada was just here.
        server.Advance(4min + 59s);
        request();
        EXPECT_EQ(written(), marked);
        EXPECT_EQ(lastSeen(), "4 minutes ago");
    }
    // This second makes it exactly five minutes since the last mark, and at that age the time is
    // written again.
    server.Advance(1s);
    ada.Get(API_HIGHSCORES_WORLD_TOP_50);
    EXPECT_EQ(written(), marked + 5min);
}

TEST(LevelScores, SurviveATieAWorseScoreAndARepeatedUpload)
{
    const TestServer server;
    TestPlayer first{server, 30};
    TestPlayer second{server, 30};
    const auto order = [&] { return Column(first.Get(API_GET_LEVEL_HIGHSCORES, "7").list, &LevelScoreData::userID); };
    first.Win(7, 2, 40'000);
    second.Win(7, 2, 40'000);
    // Neither the repeat nor the worse score after it may replace the first record or its place in
    // the tie.
    first.Win(7, 2, 40'000);
    first.Win(7, 1, 10'000);
    EXPECT_THAT(order(), ElementsAre(first.userId, second.userId));
    EXPECT_EQ(first.Get(API_GET_LEVEL_HIGHSCORES, "7").list[0].score, 40'000);
    EXPECT_EQ(first.Get(API_PLAYERINFO, first.userId).totalStars, 2);
    EXPECT_THAT(Column(first.Get(API_STAR_CLASH_GROUP).users, &BackendUser::starClashStars), ElementsAre(2, 2));

    second.Win(7, 3, 40'001);
    EXPECT_THAT(order(), ElementsAre(second.userId, first.userId));
}

TEST(LevelScores, AlwaysHoldTheCallersRow)
{
    const TestServer server;
    auto others = Players(server, 22, 9);
    for (int score = 30'000; TestPlayer & other : others) {
        other.Win(7, 1, score += 300);
    }
    TestPlayer player{server, 7};
    // The caller's row closes the list even if others rank below it.
    const auto ownRow = [&] { return player.Get(API_GET_LEVEL_HIGHSCORES, "7").list.back(); };
    EXPECT_TRUE(ownRow().mine);
    EXPECT_EQ(ownRow().score, 0);
    EXPECT_EQ(ownRow().rank, 23);

    player.Win(7, 1, 20'000);
    player.Win(7, 1, 30'600);
    EXPECT_EQ(ownRow().score, 30'600);
    // Twenty of the others have more than 30,600 and one reached that score earlier, which makes
    // 22; only the 30,300 ranks below.
    EXPECT_EQ(ownRow().rank, 22);

    for (const char* level : {"0", "601", "-1", "7x", "", "99999999999999999999"}) {
        EXPECT_EQ(player.Get(API_GET_LEVEL_HIGHSCORES, level).statusCode, StatusCode::INVALID_DATA) << level;
    }
    // The token is judged before the level.
    TestPlayer stranger{server};
    stranger.token = player.userId;
    EXPECT_EQ(stranger.Get(API_GET_LEVEL_HIGHSCORES, "0").statusCode, StatusCode::INVALID_TOKEN);
}

TEST(LevelScores, AnImpossibleRecordIsDroppedWithoutHoldingUpTheOthers)
{
    const TestServer server;
    TestPlayer player{server, 9};
    const LevelCompletedData cheat{.levelNumber = 3, .stars = 4, .attempts = 1};
    const LevelCompletedData honest{.levelNumber = 4, .stars = 2, .attempts = 1};
    // With its only record dropped, the list as a whole fails; beside a good record the same one
    // is passed over.
    EXPECT_FALSE(player.Post(API_LEVEL_COMPLETION_LIST, {.list = {cheat}}).Succeeded());
    EXPECT_TRUE(player.Post(API_LEVEL_COMPLETION_LIST, {.list = {cheat, honest, honest}}).Succeeded());
    EXPECT_EQ(player.Get(API_PLAYERINFO, player.userId).totalStars, 2);
}

} // namespace
} // namespace server_test
