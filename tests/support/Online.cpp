/*
 * Connects a game to a test server over real HTTP, and plays the user's part in the purchase,
 * video and account sheets. ConnectedTo puts the server into the options before the start, while
 * Connect switches a game that already runs. The sheet helpers wait for the sheet, act on it, and
 * return when it has gone and no request is pending, so that a test can check the results at once.
 * LoseAnswers puts a wrapper around the current host's network.
 */
#include "support/Online.h"

#include "online/facebook/FacebookAPI.h"
#include "online/shop/ShopManager.h"
#include "player/PlayerData.h"
#include "services/reporting/Journal.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

void UntilAnswered(Game& game)
{
    // One frame is played first so that a request which the last action has only prepared can go
    // out. Without it, the count could still be zero and the wait would end before the request
    // began.
    game.Frames(1);
    game.Until([&game] { return game.Host().http->Pending() == 0; });
}

void AnswerSheet(Game& game, const std::string& sheet, const std::string& button)
{
    game.UntilShown(sheet);
    game.Advance(0.3);
    game.Tap(sheet + "/" + button);
    game.UntilGone(sheet);
    UntilAnswered(game);
}

/// The real network, but for the answers that it has been told to lose.
class LossyHttp final : public platform::Http {
public:
    explicit LossyHttp(std::unique_ptr<platform::Http> network) : network(std::move(network)) {}

    // Calls add up, since each makes its own entry: losing one answer and later two more for the
    // same part loses three in all.
    void Lose(std::string urlPart, int count) { losses.emplace_back(std::move(urlPart), count); }

    void Send(platform::HttpRequest request, platform::HttpCallback callback) override
    {
        // Entries that are used up stay in the list with a count of zero, and are passed over
        // here. The first live match pays for the request, even if a later entry matches too.
        const auto loss = std::ranges::find_if(losses, [&](const auto& each) {
            return each.second > 0 && request.url.find(each.first) != std::string::npos;
        });
        if (loss == losses.end()) {
            network->Send(std::move(request), std::move(callback));
            return;
        }
        --loss->second;
        // The request does go out, so the server acts on it. The error is delivered only when the
        // real network calls back, and until then the request still counts as pending.
        network->Send(std::move(request), [callback = std::move(callback)](const platform::HttpResponse&) {
            callback({.error = platform::HttpError::Connection, .errorText = "The connection dropped"});
        });
    }

    void Poll() override { network->Poll(); }
    std::size_t Pending() const override { return network->Pending(); }

private:
    std::unique_ptr<platform::Http> network;
    std::vector<std::pair<std::string, int>> losses;
};

} // namespace

GameOptions ConnectedTo(const TestServer& server, GameOptions options)
{
    // Splits the server's time into a calendar day and the time since its midnight, without any
    // zone conversion: 15:04:05 on 12 June 2024 gives that date and 15, 4 and 5. The game takes
    // the result as its local time.
    const auto day = std::chrono::floor<std::chrono::days>(server.Now());
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(server.Now() - day));
    options.date = {static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    static_cast<int>(time.hours().count()),
                    static_cast<int>(time.minutes().count()),
                    static_cast<int>(time.seconds().count())};
    options.backendUrl = server.Url();
    options.caFile = server.CaFile();
    // The capture copies the caller's hook before the assignment replaces it. The real network is
    // in place before that hook runs, and since the hook runs for each new host, a restart gets it
    // too.
    options.prepare = [prepare = options.prepare](platform::HeadlessHost& host) {
        host.UseRealHttp();
        if (prepare) {
            prepare(host);
        }
    };
    return options;
}

void UntilConnected(Game& game)
{
    game.Until(Backend::API::IsConnectedToServer);
    // The connected state can be reached while replies are still on their way, so these are waited
    // for as well.
    UntilAnswered(game);
}

void Connect(Game& game, const TestServer& server)
{
    game.Host().settings.backend = {.url = server.Url(), .pictureHost = server.Url(), .caFile = server.CaFile()};
    // The old network must have nothing out, or the game would wait for that for ever.
    game.Until([&game] { return game.Host().http->Pending() == 0; });
    // The settings are changed before the new network is made and the connection is started, so
    // that both find the server's address and certificate file.
    game.Host().UseRealHttp();
    Backend::API::ConnectNow();
    UntilConnected(game);
}

OnlineGame::OnlineGame(const TestServer& server, const Save& save, const GameOptions& options)
    : Game(save, ConnectedTo(server, options))
{
    // The Game constructor has already cleared the menu, but connecting plays more frames in which
    // dialogs can open, hence the second clearing.
    UntilConnected(*this);
    if (!options.keepsPopUps) {
        DismissDialogs();
    }
}

void LoseAnswers(Game& game, std::string_view urlPart, int count)
{
    std::unique_ptr<platform::Http>& http = game.Host().http;
    // A network that is already wrapped gets another entry instead of a second wrapper. Otherwise
    // the wrapper takes ownership of the old network and then its place in the host; the raw
    // pointer stays valid, as only the ownership moves.
    auto* lossy = dynamic_cast<LossyHttp*>(http.get());
    if (!lossy) {
        auto wrapper = std::make_unique<LossyHttp>(std::move(http));
        lossy = wrapper.get();
        http = std::move(wrapper);
    }
    lossy->Lose(std::string(urlPart), count);
}

TestPlayer OwnAccount(const TestBackend& server)
{
    TestPlayer account(server);
    // From the save, which is there between two scenes too.
    account.token = PlayerKeys::ACCESS_TOKEN_KEY.Get();
    account.userId = PlayerKeys::PLAYER_CACHED_UUID_KEY.Get();
    return account;
}

void ConfirmPurchase(Game& game)
{
    AnswerSheet(game, "TestStoreSheet", "Buy");
}

void CancelPurchase(Game& game)
{
    AnswerSheet(game, "TestStoreSheet", "Cancel");
}

void WatchVideo(Game& game)
{
    // Nothing is tapped here: the video has to end and close its sheet by itself.
    game.UntilShown("VideoSheet");
    game.UntilGone("VideoSheet");
    UntilAnswered(game);
}

void CloseVideoEarly(Game& game)
{
    AnswerSheet(game, "VideoSheet", "Close");
}

void EnterTestAccount(Game& game, const std::string& name)
{
    game.UntilShown("TestAccountSheet");
    game.Advance(0.3);
    // The tap puts the focus on the field, so that the typed name goes there.
    game.Tap("AccountName");
    game.Type(name);
    AnswerSheet(game, "TestAccountSheet", "Continue");
}

void Buy(Game& game, ShopItemType type)
{
    ShopManager::Instance->BuyItem(type);
    ConfirmPurchase(game);
}

void LogInSocially(Game& game, const std::string& name)
{
    Backend::FacebookAPI::LoginWithWebsiteDialog();
    EnterTestAccount(game, name);
}

std::vector<std::string> Reported(std::string_view service, std::string_view event)
{
    // The matches come in the order of the journal. A journal that can't be opened gives an empty
    // list, but each line that is read must be a JSON object with text under "service" and
    // "event".
    std::vector<std::string> found;
    std::ifstream journal(services::Journal::Path());
    for (std::string line; std::getline(journal, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["service"].get<std::string>() == service && entry["event"].get<std::string>() == event) {
            found.push_back(entry["parameters"].dump());
        }
    }
    return found;
}
