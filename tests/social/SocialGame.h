#pragma once

#include "player/PlayerData.h"
#include "social/common/Wire.h"
#include "social/teams/TeamMembership.h"
#include "support/CannedBackend.h"
#include "support/Online.h"

#include <gtest/gtest.h>

/// A player who has just reached the teams, and is not asked for a nickname.
inline Save TeamPlayer()
{
    return Save().AtLevel(20).WithCoins(250).WithNickname("Robin");
}

/// The same, with an account that the server knows already.
inline Save TeamPlayer(const std::string& accessToken)
{
    return TeamPlayer().With(PlayerKeys::ACCESS_TOKEN_KEY, accessToken);
}

/// Taps a tab of the menu, and lets the page arrive.
inline void GoTo(Game& game, std::string_view tab)
{
    game.DismissDialogs();
    game.Tap(tab);
    game.Advance(1);
}

/// Replaces what a text field holds.
inline void Enter(Game& game, std::string_view field, const std::string& text)
{
    game.Tap(field);
    game.Send({.type = platform::EventType::KeyDown, .key = platform::Key::A, .control = true});
    game.PressKey(platform::Key::Backspace);
    if (!text.empty()) {
        game.Type(text);
    }
}

/// Sends a chat message from the team page. Whatever a failed send has left in the field makes way for the text.
inline void Write(Game& game, const std::string& text)
{
    game.Tap("Write");
    game.Send({.type = platform::EventType::KeyDown, .key = platform::Key::A, .control = true});
    game.PressKey(platform::Key::Backspace);
    game.Type(text);
    game.PressKey(platform::Key::Enter);
    game.Advance(0.6);
}

/// Logs in again, and so learns what has happened on the server meanwhile.
inline void ComeBack(Game& game)
{
    game.Restart();
    game.UntilMenu();
    UntilConnected(game);
}

/// The game's player leads a team on the real server, with Bob as its other member.
class InTeamWithBob : public testing::Test {
protected:
    explicit InTeamWithBob(const std::string& settings = "") : server(settings)
    {
        bob.SetNickname("Bob");
        TestPlayer own = OwnAccount(server);
        own.SetNickname("Robin");
        bob.JoinTeam(own.CreateTeam());
        ComeBack(game);
        GoTo(game, "TeamTab");
    }

    TestServer server;
    TestPlayer bob{server, 30};
    OnlineGame game{server, TeamPlayer().WithLives(2)};
};

/// The game on its team page, with a backend that answers as the test says.
class Canned : public testing::Test {
protected:
    Canned()
    {
        backend.Connect();
        GoTo(game, "TeamTab");
    }

    void JoinTeam()
    {
        TeamMembership::Joined({.teamID = "own", .teamName = "The Tumblers"});
        game.Frames(3);
    }

    Game game{TeamPlayer()};
    CannedBackend backend{game};
};
