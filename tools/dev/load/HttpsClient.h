#pragma once

#include "online/packets/Endpoint.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct ssl_st;
struct ssl_ctx_st;

/// One blocking connection to a server on loopback, whose certificate it verifies. Every failure throws.
class HttpsClient {
public:
    /// The connection or its handshake failed, for another reason than the certificate: nothing was sent.
    struct Unreached : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Request {
        Backend::Verb verb;
        std::string path;
        std::string accessToken;
        std::string body;
        std::string idempotencyKey; ///< Sent only when there is one.
    };

    struct Reply {
        int status = 0;
        std::string body;
    };

    HttpsClient(int port, const std::filesystem::path& certificate);

    /// As the game's client does, a connection that failed before any request left on it reached no server, so it is
    /// made again, this often.
    static constexpr int RESENDS_UNSENT = 2;
    /// A new connection, made again while it fails before anything is sent; `resent` hears of each new try.
    static HttpsClient Connect(int port, const std::filesystem::path& certificate,
                               const std::function<void()>& resent = {});

    void Send(const Request& request);
    /// Sends the bytes as they stand, in one write, so that the server may read several requests at once.
    void Write(std::string_view bytes);
    Reply Receive();
    /// Or none, when the server closed the connection before the next reply began.
    std::optional<Reply> ReceiveUnlessClosed();

    Reply Exchange(const Request& request)
    {
        Send(request);
        return Receive();
    }

    /// For waiting on many connections at once.
    int Socket() const;

private:
    /// Answers false at the end of the connection.
    bool ReadMore();

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> session;
    std::string received;
};
