#include "SocialGame.h"
#include "engine/text/Text.h"

using namespace Backend::ServerInfo;

namespace {

void Write(Game& game, const std::string& text)
{
    game.Tap("Write");
    game.Type(text);
    game.PressKey(platform::Key::Enter);
    game.Advance(0.6);
}

/// Logs in again, and tells whether the team tab and the chat's header are then marked unread.
std::pair<bool, bool> MarksOnComingBack(Game& game)
{
    ComeBack(game);
    GoTo(game, "TeamTab");
    return {game.IsShown("TeamTab/Attention"), game.IsShown("Chat/Attention")};
}

} // namespace

TEST_F(InTeamWithBob, TypedAndPickedEmojiReachHimAsTags)
{
    game.Tap("Chat");
    game.Tap("Write");
    game.Type("hi 👍");
    game.Tap("Emoji11");
    game.Tap("Emoji0");
    game.PressKey(platform::Key::Backspace);
    EXPECT_EQ(game.Text("Line"), "hi <sprite=10><sprite=11>");
    game.Tap("Send");
    game.Advance(0.6);

    EXPECT_FALSE(game.IsShown("Keyboard"));
    EXPECT_TRUE(game.Shows("hi <sprite=10><sprite=11>"));
    EXPECT_EQ(bob.Get(API_TEAM_MESSAGES).list.back().message.Str(), "hi <sprite=10><sprite=11>");
}

TEST_F(InTeamWithBob, HisMessageRaisesTheMarksAndItsTagsAreNotObeyed)
{
    ASSERT_TRUE(bob.Post(API_TEAM_SEND_MESSAGE, {.message = "<size=900>x <size=400>y", .emojiOnly = true}).Succeeded());
    EXPECT_EQ(MarksOnComingBack(game), std::pair(true, true));

    game.Tap("Chat");
    game.Advance(0.2);
    EXPECT_FALSE(game.IsShown("TeamTab/Attention"));
    const auto messages = game.FindAll("TeamPage/Message");
    const auto shown = std::ranges::find(messages, "<size=900>x <size=400>y",
                                         [](const Node* node) { return node->Get<Text>()->GetText(); });
    ASSERT_NE(shown, messages.end());
    EXPECT_EQ((*shown)->Get<Text>()->markup, Markup::Emoji);
    EXPECT_LT((*shown)->Size().y, 100);
}

TEST_F(InTeamWithBob, OnlyHisMessagesAreUnreadNotMine)
{
    game.Tap("Chat");
    Write(game, "hello team");
    EXPECT_EQ(MarksOnComingBack(game), std::pair(false, false));

    game.Tap("Chat");
    game.Advance(0.2);
    ASSERT_TRUE(bob.Post(API_TEAM_SEND_MESSAGE, {.message = "hi Robin"}).Succeeded());
    Write(game, "written before his arrived");
    EXPECT_EQ(MarksOnComingBack(game), std::pair(true, true)) << "his came before mine but was never loaded";
}

TEST(Chat, WhatOneGameWritesTheOtherShowsWithItsEmojiAndMarks)
{
    TestServer server;
    TestPlayer bob{server, 30};
    {
        OnlineGame robin(server, TeamPlayer());
        bob.JoinTeam(OwnAccount(server).CreateTeam());
        ComeBack(robin);
        GoTo(robin, "TeamTab");
        robin.Tap("Chat");
        Write(robin, "hi 👍");
        Write(robin, "<size=900>x");
    }
    OnlineGame bobsGame(server, TeamPlayer(bob.token));
    GoTo(bobsGame, "TeamTab");
    EXPECT_TRUE(bobsGame.IsShown("TeamTab/Attention"));
    EXPECT_TRUE(bobsGame.IsShown("Chat/Attention"));
    bobsGame.Tap("Chat");
    bobsGame.Advance(0.2);
    std::map<std::string, const Node*> shown;
    for (const Node* message : bobsGame.FindAll("TeamPage/Message")) {
        shown[message->Get<Text>()->GetText()] = message;
    }
    ASSERT_TRUE(shown.contains("hi <sprite=10>") && shown.contains("<size=900>x"));
    EXPECT_EQ(shown["hi <sprite=10>"]->Get<Text>()->markup, Markup::Emoji);
    EXPECT_LT(shown["<size=900>x"]->Size().y, 100);
}

TEST_F(Canned, EscapeCancelsTheKeyboardAndNothingElse)
{
    JoinTeam();
    game.Tap("Chat");
    game.Tap("Write");
    game.Type("never mind");
    game.PressKey(platform::Key::Escape);
    game.Advance(0.5);
    EXPECT_FALSE(game.IsShown("Keyboard"));
    EXPECT_EQ(game.Dialog(), nullptr);
    EXPECT_TRUE(game.Host().TestHttp().Requests("sendmessage").empty());
}

TEST_F(Canned, OnlyAnAcceptedMessageIsShown)
{
    JoinTeam();
    game.Tap("Chat");
    Write(game, "no");
    EXPECT_TRUE(game.Shows("Message should contain 3 to 200 characters."));

    game.Host().TestHttp().Reply("sendmessage", "", 429);
    Write(game, "too fast");
    EXPECT_TRUE(game.Shows("You send too many messages. Please wait."));

    Wire::DataPacket refusal;
    refusal.statusCode = Backend::StatusCode::INVALID_DATA;
    backend.Answer(API_TEAM_SEND_MESSAGE, refusal);
    Write(game, "refused");
    EXPECT_TRUE(game.Shows("There was an error. Please try again later"));
    EXPECT_FALSE(game.IsShown("TeamPage/Message"));
    EXPECT_TRUE(game.IsShown("TeamPage/NoResults"));

    backend.Answer(API_TEAM_SEND_MESSAGE, {});
    Write(game, "accepted");
    EXPECT_EQ(game.Text("TeamPage/Message"), "accepted");
    EXPECT_FALSE(game.IsShown("TeamPage/NoResults"));

    game.Tap("Chat");
    game.Advance(0.2);
    EXPECT_FALSE(game.IsShown("TeamPage/Message")) << "an empty reply empties the chat";
}
