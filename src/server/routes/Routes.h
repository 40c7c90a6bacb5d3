#pragma once

#include "online/packets/Endpoint.h"
#include "server/net/Http.h"
#include "server/rules/Call.h"

namespace server {

struct Route {
    enum class Effect { Reads, Writes };

    Backend::Endpoint endpoint;
    Effect effect;
    /// Decodes the body, runs the rule and encodes its answer.
    std::function<HttpReply(Call&, std::string_view body)> answer;
    /// A reply that says no, in the form that the game expects of this endpoint.
    HttpReply (*refuse)(StatusCode);
    /// What the request needs of the database at once.
    enum class Scope {
        /// Its statements see one moment, and their changes are kept or undone together.
        Transaction,
        /// The caller's row is found, then a single statement answers, each by itself: no transaction is needed.
        Statement,
        /// The rule finds the caller by `Call::token` and sets `Call::caller`: in its one statement, or in a lookup
        /// before it where that costs the engine less.
        OwnStatement,
    };
    Scope scope = Scope::Transaction;
};

struct RouteMatch {
    const Route& route;
    std::string argument;
};

std::optional<RouteMatch> FindRoute(std::string_view path);

/// A packet that holds nothing but the code.
HttpReply BareReply(StatusCode code);

} // namespace server
