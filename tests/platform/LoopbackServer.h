#pragma once

#include "platform/headless/TemporaryFolder.h"

#include <openssl/ssl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

/// A tiny HTTPS server for "localhost", with a certificate of its own making.
class LoopbackServer {
public:
    /// Turns the bytes of a request into those of the reply. With no reply the connection is left hanging, and with
    /// `RESET` it is reset.
    using Handler = std::function<std::string(const std::string&)>;
    static constexpr std::string_view RESET = "reset";

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Url(const std::string& host = "localhost") const;
    std::filesystem::path Certificate() const { return folder.Path() / "certificate.pem"; }
    /// Resets the next connections as soon as they are made, before their handshake, as a server going down does.
    void ResetConnections(int count) { resets = count; }
    int Connections() const { return connections; }

private:
    void MakeCertificate();
    void Serve(int connection);

    Handler handler;
    TemporaryFolder folder;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int listener;
    int port = 0;
    std::atomic<int> resets = 0;
    std::atomic<int> connections = 0;
    std::thread thread;
};

} // namespace platform
