/*
 * Drives the team chat through taps, key presses and simulated time, and checks what it shows,
 * sends and marks as unread. Tests on InTeamWithBob have a second player, bob, who posts and reads
 * through the API, so a message can be checked at both ends. Tests on Canned script the replies
 * through backend.Answer or the fake HTTP layer, which makes refusals and failures repeatable.
 * There a reply is arranged before the tap or key that asks for it. The helpers find a message by
 * its exact text and measure the room around its bubble.
 */
#include "SocialGame.h"
#include "engine/text/Text.h"
#include "social/common/Toast.h"

#include <fmt/format.h>

using namespace Backend::ServerInfo;

namespace {

/// The words of the message that the chat shows with this text.
const Node& ShownMessage(const Game& game, std::string_view text)
{
    const auto messages = game.FindAll("TeamPage/Message");
    // Visibility is part of the match, so a hidden node that holds the same text does not count as
    // shown.
    const auto shown = std::ranges::find_if(
        messages, [text](const Node* node) { return Game::IsVisible(*node) && node->Get<Text>()->GetText() == text; });
    // It throws because a gtest ASSERT can only leave a function that returns void, and this one
    // owes its caller a reference. Without the check, the end iterator would be dereferenced.
    if (shown == messages.end()) {
        throw std::runtime_error(fmt::format("The chat does not show \"{}\"", text));
    }
    return **shown;
}

// Climbs from the message's text node to the nearest node named "Bubble", the start included. The
// message has to lie inside one, as the name is the only thing that ends the climb.
const Node& BubbleOf(const Node& message)
{
    const Node* bubble = &message;
    while (bubble->Name() != "Bubble") {
        bubble = bubble->Parent();
    }
    return *bubble;
}

/// The room that the row leaves on either side of a message's bubble, in interface units.
std::pair<float, float> Margins(const Node& message)
{
    const Node& bubble = BubbleOf(message);
    const Node& row = *bubble.Parent();
    const Rect outer = row.WorldRect();
    const Rect inner = bubble.WorldRect();
    // World rectangles carry the scale of the screen. The row's own width over its world width
    // undoes that: a row 1000 wide that covers 500 in the world gives 2, so a gap of 15 counts as
    // 30.
    const float units = row.Size().x / outer.Size().x;
    // The left room comes first, then the right. Rounding removes the float error of the scaling,
    // so callers can compare with whole numbers exactly.
    return {std::round((inner.min.x - outer.min.x) * units), std::round((outer.max.x - inner.max.x) * units)};
}

/// Logs in again, and tells whether the team tab and the chat's header are then marked unread.
std::pair<bool, bool> MarksOnComingBack(Game& game)
{
    ComeBack(game);
    // Goes as far as the team tab and does not open the chat, because opening it clears the mark.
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
    // One press takes back the whole of what Emoji0 put in, not just the last character of its
    // tag.
    game.PressKey(platform::Key::Backspace);
    EXPECT_EQ(game.Text("Line"), "hi <sprite=10><sprite=11>");
    game.Tap("Send");
    game.Advance(0.6);

    EXPECT_FALSE(game.IsShown("Keyboard"));
    EXPECT_TRUE(game.Shows("hi <sprite=10><sprite=11>"));
    // Read with Bob's own request, so this is what the server kept and not what the game shows
    // locally.
    EXPECT_EQ(bob.Get(API_TEAM_MESSAGES).list.back().message.Str(), "hi <sprite=10><sprite=11>");
}

TEST_F(InTeamWithBob, HisPleaForLivesIsSignedAndDated)
{
    ASSERT_TRUE(bob.Get(API_TEAM_REQUEST_HELP).Succeeded());
    // The expected words and time come from the server's own reply, so the test does not depend on
    // the clock or the wording.
    const Wire::ChatMessage plea = bob.Get(API_TEAM_MESSAGES).list.back();
    ASSERT_EQ(plea.messageType, Wire::ChatMessageType::LIVES_REQUEST);
    ASSERT_FALSE(plea.timeText.Str().empty());

    game.Tap("Chat");
    game.Advance(0.5);
    const Node& bubble = BubbleOf(ShownMessage(game, plea.message.Str()));
    Node* nick = bubble.Find("Nick");
    Node* time = bubble.Find("Time");
    ASSERT_TRUE(nick && time);
    EXPECT_TRUE(Game::IsVisible(*nick));
    EXPECT_TRUE(Game::IsVisible(*time));
    EXPECT_EQ(nick->Get<Text>()->GetText(), "Bob");
    EXPECT_EQ(time->GetInChildren<Text>()->GetText(), plea.timeText.Str());
}

TEST_F(InTeamWithBob, HisMessageRaisesTheMarksAndItsTagsAreNotObeyed)
{
    // The message calls itself emoji only although it holds words and size tags, so the flag alone
    // must not make the chat obey them.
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
    // Had a size of 400 or 900 been obeyed, the text would stand taller than this.
    EXPECT_LT((*shown)->Size().y, 100);
}

TEST_F(InTeamWithBob, OnlyHisMessagesAreUnreadNotMine)
{
    game.Tap("Chat");
    Write(game, "hello team");
    EXPECT_EQ(MarksOnComingBack(game), std::pair(false, false));

    game.Tap("Chat");
    // Lets the chat finish loading first, so that Bob's message falls after the load and the game
    // has not seen it when the player writes.
    game.Advance(0.2);
    ASSERT_TRUE(bob.Post(API_TEAM_SEND_MESSAGE, {.message = "hi Robin"}).Succeeded());
    Write(game, "written before his arrived");
    // The player's own message is the newer one, yet it must not count Bob's earlier one as read.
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
    // Bob's token makes this game play the same account that joined the team above.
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
    // This has to come before the lookups below: operator[] would add a null pointer for a missing
    // text, which would then be dereferenced.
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
    // Two characters, one short of the minimum of 3.
    Write(game, "no");
    EXPECT_TRUE(game.Shows("Message should contain 3 to 200 characters."));

    game.Host().TestHttp().Reply("sendmessage", "", 429);
    Write(game, "too fast");
    EXPECT_TRUE(game.Shows("You send too many messages. Please wait."));

    // Here the refusal is a status code inside a packet, unlike the HTTP status of the case
    // before.
    Wire::DataPacket refusal;
    refusal.statusCode = Backend::StatusCode::INVALID_DATA;
    backend.Answer(API_TEAM_SEND_MESSAGE, refusal);
    Write(game, "refused");
    EXPECT_TRUE(game.Shows("There was an error. Please try again later"));
    // Checked after all three attempts, so none of them may have left a row behind.
    EXPECT_FALSE(game.IsShown("TeamPage/Message"));
    EXPECT_TRUE(game.IsShown("TeamPage/NoResults"));

    backend.Answer(API_TEAM_SEND_MESSAGE, {});
    Write(game, "accepted");
    // The accepting packet carries no text, so the row has to come from what was typed.
    EXPECT_EQ(game.Text("TeamPage/Message"), "accepted");
    EXPECT_FALSE(game.IsShown("TeamPage/NoResults"));

    game.Tap("Chat");
    game.Advance(0.2);
    EXPECT_FALSE(game.IsShown("TeamPage/Message")) << "an empty reply empties the chat";
}

TEST_F(Canned, AFailedSendSaysWhyAndKeepsTheText)
{
    using platform::HttpError;
    constexpr std::string_view TOO_MANY = "You send too many messages. Please wait.";
    const struct {
        const char* failure;
        std::function<void(platform::FakeHttp&)> arrange;
        std::string_view shown;
    } cases[] = {
        {"server stopped", [](platform::FakeHttp& http) { http.Fail("sendmessage"); }, Toast::NO_INTERNET},
        {"server silent", [](platform::FakeHttp& http) { http.Fail("sendmessage", HttpError::Timeout); },
         Toast::NO_INTERNET},
        {"rate limit", [](platform::FakeHttp& http) { http.Reply("sendmessage", "", 429); }, TOO_MANY},
        {"server fault", [](platform::FakeHttp& http) { http.Reply("sendmessage", "", 500); }, Toast::TRY_AGAIN_LATER},
    };
    JoinTeam();
    game.Tap("Chat");
    bool typed = false;
    for (const auto& [failure, arrange, shown] : cases) {
        arrange(game.Host().TestHttp());
        game.Tap("Write");
        // std::exchange returns the old value, so the text is typed in the first round only. In
        // later rounds the field can hold it only if the failed send before kept it.
        if (!std::exchange(typed, true)) {
            game.Type("see you <sprite=11> tomorrow");
        }
        EXPECT_EQ(game.Text("Line"), "see you <sprite=11> tomorrow") << failure;
        game.PressKey(platform::Key::Enter);
        game.Advance(0.6);
        EXPECT_TRUE(game.Shows(shown)) << failure;
        // The rate limit text must appear in its own row and in no other. The server fault row
        // follows it, so a toast left over from the round before would fail here.
        EXPECT_EQ(game.Shows(TOO_MANY), shown == TOO_MANY) << failure;
        EXPECT_FALSE(game.IsShown("TeamPage/Message")) << failure;
    }

    game.Host().TestDevice().reachable = false;
    game.Tap("Write");
    game.PressKey(platform::Key::Enter);
    game.Advance(0.6);
    EXPECT_TRUE(game.Shows(Toast::NO_INTERNET)) << "no network at all";
    // The network has to be back before the last attempt, which is meant to succeed with the text
    // kept through all the failures.
    game.Host().TestDevice().reachable = true;

    backend.Answer(API_TEAM_SEND_MESSAGE, {});
    game.Tap("Write");
    EXPECT_EQ(game.Text("Line"), "see you <sprite=11> tomorrow");
    game.PressKey(platform::Key::Enter);
    game.Advance(0.6);
    EXPECT_EQ(game.Text("TeamPage/Message"), "see you <sprite=11> tomorrow");
    game.Tap("Write");
    EXPECT_EQ(game.Text("Line"), "") << "a sent text is gone from the field";
}

TEST_F(Canned, EachKindOfRowKeepsItsRoomBesideTheBubble)
{
    using Type = Wire::ChatMessageType;
    // The room is left, then right. The player's own bubbles keep 30 on the right, Bob's keep 30
    // on the left, and information sits in the middle with 90 on both sides.
    const struct {
        const char* kind;
        Wire::ChatMessage message;
        std::pair<float, float> room;
    } cases[] = {
        {"own words", {.message = "hello team", .mine = true}, {260, 30}},
        {"own emoji", {.message = "<sprite=10>", .mine = true, .emojiOnly = true}, {700, 30}},
        {"his words", {.message = "hello Robin", .nickname = "Bob"}, {30, 330}},
        {"his emoji", {.message = "<sprite=10>", .nickname = "Bob", .emojiOnly = true}, {30, 630}},
        {"information", {.message = "Bob has joined the team!", .messageType = Type::INFORMATION}, {90, 90}},
        {"his plea",
         {.message = "Can you spare a life?", .nickname = "Bob", .messageType = Type::LIVES_REQUEST},
         {30, 330}},
        {"own plea", {.message = "Can you spare a life?", .messageType = Type::LIVES_REQUEST, .mine = true}, {260, 30}},
    };
    JoinTeam();
    for (const auto& [kind, message, room] : cases) {
        // Set before the tap that loads it, and it replaces the whole list. Both pleas have the
        // same words, so a row left from Bob's would be measured as {30, 330} where {260, 30} is
        // due.
        backend.Answer(API_TEAM_MESSAGES, {.list = {message}});
        game.Tap("Chat");
        game.Advance(0.5);
        EXPECT_EQ(Margins(ShownMessage(game, message.message.Str())), room) << kind;
    }
}
