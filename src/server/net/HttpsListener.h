#pragma once

#include "server/net/Certificate.h"
#include "server/net/Http.h"

namespace server {

/// Accepts HTTPS requests on threads of its own, from construction to destruction.
class HttpsListener {
public:
    HttpsListener(const Config::Network& network, const CertificateFiles& files, RequestHandler handler);
    ~HttpsListener();

    int Port() const;

private:
    // RESTinio takes long to compile, so only one file sees it.
    class Engine;
    std::unique_ptr<Engine> engine;
};

} // namespace server
