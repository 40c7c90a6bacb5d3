#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// They may hold credentials, so they never follow a redirect to another origin. Nor does the body.
    std::map<std::string, std::string> headers;
    std::string body;
    /// For the whole exchange, redirects included.
    double timeoutSeconds = 30;
    /// A longer reply fails the request.
    std::size_t maxReplyBytes = std::size_t{8} << 20U;
};

/// Why no reply came.
enum class HttpError { None, Connection, Timeout, Certificate, TooLarge, BadRequest };

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    HttpError error = HttpError::None;
    /// The error in words, for the log.
    std::string errorText;

    bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Asynchronous HTTP and HTTPS. Certificates are always verified.
class Http {
public:
    virtual ~Http() = default;

    /// The callback runs exactly once, from a later Poll, unless the client is destroyed first.
    virtual void Send(HttpRequest request, HttpCallback callback) = 0;
    /// Moves the transfers on and runs the callbacks of those that have ended. It never blocks. A callback may send;
    /// if one throws, the rest wait for the next call.
    virtual void Poll() = 0;
    /// The requests whose callbacks have not run yet.
    virtual std::size_t Pending() const = 0;
};

} // namespace platform
