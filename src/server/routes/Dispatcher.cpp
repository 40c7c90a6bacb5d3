#include "server/routes/Dispatcher.h"

#include "online/packets/ServerInfo.h"
#include "server/routes/Routes.h"
#include "server/rules/Rounds.h"

#include <fmt/format.h>

namespace server {
namespace {

using Stopwatch = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A player's latest request is written down at most this often, so that nearly all requests write nothing for it.
constexpr Duration SEEN_EVERY = 5min;

bool UsesVerb(const HttpRequest& request, const Backend::Endpoint& endpoint)
{
    return request.method == (endpoint.verb == Backend::Verb::GET ? "GET" : "POST");
}

/// A write in a transaction holds its caller until it ends, which is what keeps each player's own limits and claims.
Player Authenticate(Store& store, const Digest& token, const Route& route)
{
    const bool holds = route.effect == Route::Effect::Writes && route.scope == Route::Scope::Transaction;
    return Required(holds ? store.players.FindByTokenToChange(token) : store.players.FindByToken(token),
                    StatusCode::INVALID_TOKEN);
}

/// Statements outside a transaction would each see another moment, and could not be undone together: at most the
/// caller's lookup and one more.
std::size_t MostStatements(Route::Scope scope)
{
    return scope == Route::Scope::Transaction ? SIZE_MAX : 2;
}

} // namespace

struct Dispatcher::Exchange {
    HttpRequest request;
    Respond respond;
    std::optional<RouteMatch> match;
    Stopwatch::time_point began = Stopwatch::now();
    std::optional<HttpReply> reply;
    /// The caller, when the request is to be written down as their latest.
    std::optional<std::pair<Id, Time>> seen;

    bool IsHealthCheck() const { return request.path == Backend::ServerInfo::HEALTH.path; }

    /// Only texts of our own: a stranger's path could hold a secret, or a forged line.
    std::string_view PathForLog() const
    {
        return match ? match->route.endpoint.path : IsHealthCheck() ? request.path : std::string_view{"(unknown path)"};
    }
};

Dispatcher::Dispatcher(Config settings, Clock clock, Log log)
    : config(std::move(settings)), clock(std::move(clock)), log(std::move(log)), settlement(config),
      database(config.StorageInHome())
{}

void Dispatcher::Handle(HttpRequest request, Respond respond)
{
    auto match = FindRoute(request.path);
    const auto exchange =
        std::make_shared<Exchange>(Exchange{std::move(request), std::move(respond), std::move(match)});
    const Route* route = exchange->match ? &exchange->match->route : nullptr;

    if (!route && !exchange->IsHealthCheck()) {
        Finish(*exchange, {.status = HttpStatus::NotFound});
    } else if (!UsesVerb(exchange->request, route ? route->endpoint : Backend::ServerInfo::HEALTH)) {
        Finish(*exchange, {.status = HttpStatus::MethodNotAllowed});
    } else if (!route) {
        Finish(*exchange, BareReply(StatusCode::SUCCESS));
    } else if (std::ssize(exchange->request.body) > config.network.maxBodyBytes) {
        Finish(*exchange, route->refuse(StatusCode::INVALID_DATA));
    } else {
        Submit(exchange);
    }
}

/// No request is answered while an ended round is unpaid, so that nobody ever sees a result without its prize.
void Dispatcher::Submit(const std::shared_ptr<Exchange>& exchange)
{
    Database::Job job{
        .work =
            [this, exchange](Store& store) {
                // A run that the database undid, to run it again, must leave no reply behind.
                exchange->reply.reset();
                exchange->seen.reset();
                if (const Time now = clock(); !settlement.AnyDue(store.rounds, now)) {
                    exchange->reply = Answer(*exchange, store, now);
                }
            },
        .done =
            [this, exchange](std::exception_ptr failure) {
                if (failure || exchange->reply) {
                    MarkSeenAndFinish(exchange,
                                      failure ? ReplyToFailure(*exchange, failure) : std::move(*exchange->reply));
                } else {
                    SettleAndResubmit(exchange);
                }
            },
        .transaction = exchange->match->route.scope == Route::Scope::Transaction,
    };
    if (exchange->match->route.effect == Route::Effect::Writes) {
        database.Write(std::move(job));
    } else {
        database.Read(std::move(job));
    }
}

void Dispatcher::SettleAndResubmit(const std::shared_ptr<Exchange>& exchange)
{
    database.Write({
        .work = [this](Store& store) { SettleDueRounds(store, clock()); },
        .done =
            [this, exchange](std::exception_ptr failure) {
                if (failure) {
                    Finish(*exchange, ReplyToFailure(*exchange, failure));
                } else {
                    Submit(exchange);
                }
            },
    });
}

HttpReply Dispatcher::Answer(Exchange& exchange, Store& store, Time now) const
{
    const std::size_t before = store.StatementsRun();
    HttpReply reply = AnswerAsCaller(exchange, store, now);
    if (const std::size_t run = store.StatementsRun() - before; run > MostStatements(exchange.match->route.scope)) {
        throw std::logic_error(fmt::format("{} statements answered outside a transaction", run));
    }
    return reply;
}

HttpReply Dispatcher::AnswerAsCaller(Exchange& exchange, Store& store, Time now) const
{
    const auto& [route, argument] = *exchange.match;
    Call call{.store = store,
              .config = config,
              .now = now,
              .argument = argument,
              .claimKey = exchange.request.idempotencyKey};
    if (route.endpoint.access != Backend::Access::GATED) {
        return route.answer(call, exchange.request.body);
    }
    Require(!exchange.request.accessToken.empty(), StatusCode::TOKEN_MISSING);
    call.token = Digest::Of(exchange.request.accessToken);
    // Whoever the token names is seen, even when the rule refuses them.
    const auto noteSeen = [&] {
        if (call.caller.id != 0 && now - call.caller.seenAt >= SEEN_EVERY) {
            exchange.seen.emplace(call.caller.id, now);
        }
    };
    if (route.scope != Route::Scope::OwnStatement) {
        call.caller = Authenticate(store, call.token, route);
        noteSeen();
        return route.answer(call, exchange.request.body);
    }
    try {
        HttpReply reply = route.answer(call, exchange.request.body);
        noteSeen();
        return reply;
    } catch (const Refusal& refusal) {
        // Refused before its statement ran: a stranger is told so first, as on the other routes, and a caller is seen.
        if (call.caller.id == 0 && refusal.code != StatusCode::INVALID_TOKEN) {
            call.caller = Authenticate(store, call.token, route);
        }
        noteSeen();
        throw;
    } catch (...) {
        noteSeen();
        throw;
    }
}

/// In a transaction of its own, so that a request that is refused, or only reads, counts too. The reply waits for it,
/// so that the next request sees it; it is sent as it was even if the mark fails.
void Dispatcher::MarkSeenAndFinish(const std::shared_ptr<Exchange>& exchange, HttpReply reply)
{
    if (!exchange->seen) {
        Finish(*exchange, std::move(reply));
        return;
    }
    const auto [playerId, now] = *exchange->seen;
    auto shared = std::make_shared<HttpReply>(std::move(reply));
    database.Write({
        // clang 14 cannot capture a structured binding, only copy it into a capture.
        .work = [playerId = playerId, now = now](Store& store) { store.players.MarkSeen(playerId, now); },
        .done = [this, exchange, shared](std::exception_ptr) { Finish(*exchange, std::move(*shared)); },
    });
}

HttpReply Dispatcher::ReplyToFailure(const Exchange& exchange, std::exception_ptr failure) const
{
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        return exchange.match->route.refuse(refusal.code);
    } catch (const TooManyRequests&) {
        return {.status = HttpStatus::TooManyRequests};
    } catch (const std::exception& error) {
        log(fmt::format("error in {}: {}", exchange.PathForLog(), error.what()));
        return exchange.match->route.refuse(StatusCode::DATABASE_ERROR);
    }
}

void Dispatcher::Finish(const Exchange& exchange, HttpReply reply) const
{
    const std::chrono::duration<double, std::milli> taken = Stopwatch::now() - exchange.began;
    log(fmt::format("{} {} {} {} {} {:.1f}ms", UtcText(clock()), exchange.request.method, exchange.PathForLog(),
                    static_cast<int>(reply.status), reply.outcome.empty() ? "-" : reply.outcome, taken.count()));
    exchange.respond(std::move(reply));
}

} // namespace server
