/*
 * Accepts TLS connections on a loopback port and answers each with what the handler returns. The
 * constructor makes the certificate, binds the port and only then starts the one thread that
 * accepts and serves, one connection at a time. The destructor stops that thread by shutting the
 * listening socket down.
 */
#include "platform/LoopbackServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace platform {
namespace {

// Tells whether the headers and the whole body have arrived. With the blank line at byte 80 and a
// Content-Length of 5, that takes 80 + 4 + 5 = 89 bytes. A request without the field has no body.
bool IsComplete(const std::string& request)
{
    constexpr std::string_view LENGTH = "Content-Length: ";
    constexpr std::string_view BLANK_LINE = "\r\n\r\n";
    const std::size_t headersEnd = request.find(BLANK_LINE);
    if (headersEnd == std::string::npos) {
        return false;
    }
    const std::size_t field = request.find(LENGTH);
    const std::size_t length = field == std::string::npos ? 0 : std::stoul(request.substr(field + LENGTH.size()));
    return request.size() >= headersEnd + BLANK_LINE.size() + length;
}

// With a linger time of zero, closing the socket sends a reset in place of an orderly end. Nothing
// happens until the accept loop closes the connection.
void Reset(int connection)
{
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler(std::move(handler)), listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // Writing to a client that has already gone would otherwise end the whole test program.
    std::signal(SIGPIPE, SIG_IGN);
    MakeCertificate();
    // The port is left at 0, so the system picks a free one, and getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        // The loop's last clause closes the connection however serving it ended. Once the listener
        // is shut down, accept fails and the loop ends.
        for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
            // Counted before the reset is decided, so connections that are reset count too.
            ++connections;
            if (resets > 0) {
                --resets;
                Reset(connection);
            } else {
                Serve(connection);
            }
        }
    });
}

LoopbackServer::~LoopbackServer()
{
    // Shutting down wakes the thread from accept. The descriptor is closed only after the join, so
    // the thread never uses a number that has been given away again.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(const std::string& host) const
{
    return fmt::format("https://{}:{}", host, port);
}

// Makes a key and a certificate for localhost that is its own issuer, so a client accepts it only
// when given the file written here. It is valid from a minute ago for clocks that differ a little,
// and for the next hour. The private key stays in memory.
void LoopbackServer::MakeCertificate()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(tls.get(), certificate.get());
    SSL_CTX_use_PrivateKey(tls.get(), key.get());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(Certificate().c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
}

// Reads until the request is complete, and the first read also does the handshake. An unfinished
// request and a handler without an answer both give an empty reply, so the loop reads on until the
// client leaves.
void LoopbackServer::Serve(int connection)
{
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(tls.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    SSL_set_accept_state(session.get());
    std::string request;
    std::array<char, 4096> buffer{};
    for (std::size_t count = 0; SSL_read_ex(session.get(), buffer.data(), buffer.size(), &count) == 1;) {
        request.append(buffer.data(), count);
        const std::string reply = IsComplete(request) ? handler(request) : "";
        if (reply == RESET) {
            Reset(connection);
            return;
        }
        if (!reply.empty()) {
            SSL_write_ex(session.get(), reply.data(), reply.size(), &count);
            SSL_shutdown(session.get());
            return;
        }
    }
}

} // namespace platform
