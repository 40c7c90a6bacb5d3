#pragma once

#include "online/packets/Endpoint.h"

#include <filesystem>
#include <memory>
#include <string>

struct ssl_st;
struct ssl_ctx_st;

/// One blocking connection to a server on loopback, whose certificate it verifies. Every failure throws.
class HttpsClient {
public:
    struct Request {
        Backend::Verb verb;
        std::string path;
        std::string accessToken;
        std::string body;
    };

    struct Reply {
        int status = 0;
        std::string body;
    };

    HttpsClient(int port, const std::filesystem::path& certificate);

    void Send(const Request& request);
    Reply Receive();

    Reply Exchange(const Request& request)
    {
        Send(request);
        return Receive();
    }

    /// For waiting on many connections at once.
    int Socket() const;

private:
    void ReadMore();

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> session;
    std::string received;
};
