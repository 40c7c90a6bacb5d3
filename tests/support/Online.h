#pragma once

#include "core/types/ShopItemType.h"
#include "support/Game.h"
#include "support/server/TestPlayer.h"
#include "support/server/TestServer.h"

/// The options with that server as the backend, and the server's date.
GameOptions ConnectedTo(const TestServer& server, GameOptions options = {});
/// Plays until the game has registered or logged in, and every reply to that has come.
void UntilConnected(Game& game);
/// Gives a game that is already running, such as a gallery page's, this backend until its next restart.
void Connect(Game& game, const TestServer& server);

/// Until the next restart, the next `count` requests whose address holds `urlPart` reach the server, but their answers
/// are lost on the way back, as if the connection had dropped.
void LoseAnswers(Game& game, std::string_view urlPart, int count = 1);

/// A game in its menu that has registered with the server. Other players are `TestPlayer`s.
class OnlineGame : public Game {
public:
    explicit OnlineGame(const TestServer& server, const Save& save = {}, const GameOptions& options = {});
};

/// The running game's account, for acting on the server behind the game's back.
TestPlayer OwnAccount(const TestBackend& server);

/// These answer a sheet that the game has opened, or is about to, and return once it has gone.
void ConfirmPurchase(Game& game);
void CancelPurchase(Game& game);
void WatchVideo(Game& game);
void CloseVideoEarly(Game& game);
void EnterTestAccount(Game& game, const std::string& name);

/// From anywhere, without the shop's screens.
void Buy(Game& game, ShopItemType type);
/// From the menu, as a log-in button does. It returns with the server's answer, which may have started a sync.
void LogInSocially(Game& game, const std::string& name);

/// The parameters, as JSON text, of each such event that a local provider has recorded. The services are
/// "analytics", "attribution", "crashes", "social" and "push".
std::vector<std::string> Reported(std::string_view service, std::string_view event);
