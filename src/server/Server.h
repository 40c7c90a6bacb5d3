#pragma once

#include "server/Files.h"
#include "server/net/HttpsListener.h"
#include "server/routes/Dispatcher.h"

namespace server {

/// The whole backend. It serves from construction, which throws with a message for the operator, to destruction.
class Server {
public:
    Server(const Config& config, Clock clock, Log log);
    ~Server();

    int Port() const { return listener.Port(); }

    /// The origin for the game's settings. It is also in the home's "server.url" while the server runs.
    const std::string& Url() const { return url; }
    const std::filesystem::path& CertificateFile() const { return certificate.certificate; }

private:
    HomeLock lock;
    CertificateFiles certificate;
    Dispatcher dispatcher;
    HttpsListener listener;
    std::string url;
    std::filesystem::path urlFile;
};

} // namespace server
