/*
 * Sends lines of fuzz input as requests to a dispatcher running in the same process. The
 * constructor registers the players and keeps their tokens; Play then turns each line into a
 * request by one of them and waits in Ask for the reply. A database error or a reply body that
 * does not parse ends the run.
 */
#include "online/packets/Json.h"
#include "online/packets/ServerInfo.h"
#include "platform/headless/TemporaryFolder.h"
#include "server/routes/Dispatcher.h"

#include <atomic>
#include <future>
#include <sstream>

namespace {

using namespace Backend::ServerInfo;
using Backend::DataStructures::AccessToken;

/// A server without its network, and a few players whose state carries over from input to input.
class Target {
public:
    Target()
    {
        for (const int level : {601, 601, 30, 1}) {
            // The number of accounts so far makes each device id different, so the two players on
            // level 601 are separate accounts.
            const Backend::DataStructures::BackendUser device{.currentLevel = level,
                                                              .deviceID = fmt::format("device{}", accounts.size())};
            const auto reply =
                Ask({.method = "POST", .path = std::string{API_REGISTRATION.path}, .body = Backend::ToJson(device)});
            accounts.push_back(Backend::FromJson<AccessToken>(reply.body).value());
            // Without its players the target would only ever be refused.
            if (!accounts.back().user) {
                std::abort();
            }
        }
    }

    /// A line is a caller's digit, a method, a path and a body, in which "@N" stands for a player's user id.
    void Play(const std::string& line)
    {
        std::istringstream words{WithUserIds(line)};
        unsigned char caller = 0;
        server::HttpRequest request;
        words >> caller >> request.method >> request.path;
        std::getline(words, request.body);
        // Any byte picks a player: with four accounts '0' is code 48 and gives player 0, '5' is 53
        // and gives player 1. An empty line leaves the caller at 0.
        request.accessToken = accounts[caller % accounts.size()].token.Str();
        // Time passes with each line, so six lines cover an hour and later requests can meet state
        // that has aged.
        now = now.load() + std::chrono::minutes{10};

        const server::HttpReply reply = Ask(std::move(request));
        if (reply.outcome == Backend::StatusCode::DATABASE_ERROR.displayName) {
            std::abort();
        }
        if (!reply.outcome.empty()) {
            // A reply with an outcome must carry a readable packet; otherwise value() throws and
            // nothing here catches it.
            Backend::FromJson<Backend::DataStructures::DataPacket>(reply.body).value();
        }
    }

private:
    std::string WithUserIds(std::string line) const
    {
        for (std::size_t index = 0; index < accounts.size(); ++index) {
            // Only the first mention of each player in a line is replaced.
            if (const std::size_t at = line.find(fmt::format("@{}", index)); at != line.npos) {
                line.replace(at, 2, accounts[index].user->userID.Str());
            }
        }
        return line;
    }

    server::HttpReply Ask(server::HttpRequest request)
    {
        // Shared with the callback, so the promise lives until the answer is set, even if that
        // happens on another thread.
        const auto reply = std::make_shared<std::promise<server::HttpReply>>();
        auto answered = reply->get_future();
        dispatcher.Handle(std::move(request),
                          [reply](server::HttpReply answer) { reply->set_value(std::move(answer)); });
        return answered.get();
    }

    // The order of these members matters: the dispatcher is built from the folder and reads the
    // clock, so both must be made before it and outlive it.
    platform::TemporaryFolder home;
    std::atomic<server::Time> now = server::Config{}.teamChest.schedule.start;
    server::Dispatcher dispatcher{
        {.home = home.Path(), .standInIdentity = true}, [this] { return now.load(); }, [](std::string_view) {}};
    std::vector<AccessToken> accounts;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Target target;
    std::istringstream lines{std::string{data, data + size}};
    for (std::string line; std::getline(lines, line);) {
        target.Play(line);
    }
    return 0;
}
