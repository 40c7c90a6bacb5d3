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
};

struct RouteMatch {
    const Route& route;
    std::string argument;
};

std::optional<RouteMatch> FindRoute(std::string_view path);

/// A packet that holds nothing but the code.
HttpReply BareReply(StatusCode code);

} // namespace server
