#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace server {

enum class HttpStatus { Ok = 200, NotFound = 404, MethodNotAllowed = 405, TooManyRequests = 429 };

struct HttpRequest {
    std::string method;
    std::string path; ///< Without the query, and still escaped.
    std::string accessToken;
    std::string idempotencyKey;
    std::string body;
};

struct HttpReply {
    HttpStatus status = HttpStatus::Ok;
    std::string body;
    std::string_view contentType = "application/json";
    std::string_view outcome; ///< For the log: the name of the packet's status code.
};

/// May be called from any thread, once.
using Respond = std::function<void(HttpReply)>;

/// Runs on a network thread, so it must not wait for anything.
using RequestHandler = std::function<void(HttpRequest, Respond)>;

} // namespace server
