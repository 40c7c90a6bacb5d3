#pragma once

#include <string>
#include <string_view>

namespace Backend {

enum class Verb { GET, POST };

/// Whether a request needs the access token.
enum class Access { GATED, OPEN };

struct Endpoint {
    static constexpr std::string_view PLACEHOLDER = "{0}";

    Verb verb;
    std::string_view path;
    Access access;

    /// The path with its placeholder filled. The argument is escaped, so it stays within one segment.
    std::string PathWith(std::string_view argument) const;
};

template <class ResponsePacket>
struct GetEndpoint : Endpoint {
    using Response = ResponsePacket;

    constexpr GetEndpoint(std::string_view path, Access access = Access::GATED) : Endpoint{Verb::GET, path, access} {}
};

template <class RequestPacket, class ResponsePacket>
struct PostEndpoint : Endpoint {
    using Request = RequestPacket;
    using Response = ResponsePacket;

    constexpr PostEndpoint(std::string_view path, Access access = Access::GATED) : Endpoint{Verb::POST, path, access} {}
};

} // namespace Backend
