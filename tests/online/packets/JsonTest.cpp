/*
 * Pins down the JSON form of the packets in both directions: which keys are written, how gaps are
 * read and what is refused. FromJson returns an optional that is empty when the text does not fit,
 * so the tests read through it or expect it to be empty. The last test covers the escaping of
 * arguments in request paths.
 */
#include "online/packets/Json.h"

#include "online/packets/ServerInfo.h"

#include <gmock/gmock.h>

namespace {

using namespace Backend;
using namespace Backend::DataStructures;

TEST(PacketJson, WritesEveryKeyButTheChatListsOwnFlag)
{
    EXPECT_EQ(ToJson(ChatMessage{.message = "hi", .nickname = "", .HasPendingVisualSizeChange = true}),
              R"({"statusCode":null,"messageID":null,"userID":null,"message":"hi","nickname":"","timeText":null,)"
              R"("messageType":0,"mine":false,"emojiOnly":false})");
    EXPECT_EQ(ToJson(DataPacket{StatusCode::TEAM_IS_FULL}),
              R"({"statusCode":{"value":18,"displayName":"TEAM_IS_FULL"}})");
}

TEST(PacketJson, KeepsNullAbsentAndEmptyApart)
{
    // A missing key keeps the member's default, "hello" here, while an explicit null replaces it.
    EXPECT_EQ(FromJson<Login>("{}")->hello, "hello");
    EXPECT_TRUE(FromJson<Login>(R"({"hello":null})")->hello.IsNull());
    EXPECT_EQ(FromJson<Login>(R"({"hello":""})")->hello, "");
    EXPECT_NE(Text{""}, Text{});

    EXPECT_FALSE(FromJson<LoginResponse>(R"({"team":null})")->team);
    // An empty object counts as present, with its members at their defaults.
    EXPECT_TRUE(FromJson<LoginResponse>(R"({"team":{}})")->team);
    EXPECT_FALSE(FromJson<ServerSnapshot>(R"({"pendingRewards":null,"new":[1]})").value().AreTherePendingRewards());
}

TEST(PacketJson, JudgesAStatusByItsValueAlone)
{
    EXPECT_FALSE(FromJson<DataPacket>("{}")->Succeeded());
    EXPECT_TRUE(FromJson<DataPacket>(R"({"statusCode":{"value":0,"displayName":"FINE"}})")->Succeeded());
    // An unknown status value is kept as it came and does not make the packet invalid.
    EXPECT_EQ(FromJson<DataPacket>(R"({"statusCode":{"value":99}})")->statusCode->value, 99);
}

TEST(PacketJson, RejectsWhatDoesNotFit)
{
    // Nested 100,000 levels deep, this must be refused like any other bad text and not exhaust the
    // stack.
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 2147483648 is one more than a 32-bit int can hold. Numbers are not rounded, and strings are
    // not converted.
    for (const std::string text :
         {"", "null", "[]", "7", R"({"users":[{})", R"({"users":{}})", R"({"users":[null]})",
          R"({"rankingPosition":"1"})", R"({"rankingPosition":null})", R"({"rankingPosition":1.5})",
          R"({"rankingPosition":2147483648})", R"({"users":[{"IsMine":1}]})", R"({"users":[{"nickname":5}]})",
          R"({"statusCode":{}})", R"({"statusCode":0})", deep.c_str()}) {
        EXPECT_FALSE(FromJson<StarClashGroupUsers>(text)) << text.substr(0, 40);
    }
}

TEST(PacketJson, CarriesAnyTextAndWideScores)
{
    // The brackets lie inside a string, so they must not count as nesting.
    const std::string text = "\"\\\n\x01 żółw 👍 " + std::string(40, '[');
    const LevelScoreDataList sent{.list = {{.userID = "bad\xff", .score = 1LL << 40, .nickname = text}, {}}};
    const auto received = FromJson<LevelScoreDataList>(ToJson(sent)).value();
    ASSERT_EQ(received.list.size(), 2u);
    EXPECT_EQ(received.list[0].nickname, text);
    // A byte that is not valid UTF-8 arrives as the replacement character, and the rest of the
    // text survives.
    EXPECT_EQ(received.list[0].userID, "bad\uFFFD");
    EXPECT_EQ(received.list[0].score, 1LL << 40);

    EXPECT_EQ(FromJson<std::vector<HelpReward>>(ToJson(std::vector<HelpReward>{{.helpID = "7"}}))->at(0).helpID, "7");
}

TEST(Endpoints, AnArgumentStaysWithinItsSegment)
{
    // Even the dots are escaped, so the argument cannot climb to another path. The é becomes its
    // two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(ServerInfo::API_PLAYERINFO.PathWith("../a b?{é"), "/API/v2/playerinfo/%2E%2E%2Fa%20b%3F%7B%C3%A9");
}

} // namespace
