/*
 * A blocking HTTP/1.1 client over TLS for a server on loopback, with one connection per object.
 * The constructor connects and completes the handshake, and Connect repeats that when the server
 * could not be reached. Send writes a request; Receive and ReceiveUnlessClosed take replies out of
 * `received`, a buffer that ReadMore fills and that carries surplus bytes over to the next reply.
 * Failures surface as exceptions.
 */
#include "dev/load/HttpsClient.h"

#include "online/packets/ServerInfo.h"

#include <openssl/ssl.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr const char* HOST = "127.0.0.1";

void Check(bool succeeded, std::string_view action)
{
    if (!succeeded) {
        throw std::runtime_error(fmt::format("cannot {} the server", action));
    }
}

// The label must match exactly, case included. atoi stops at the first character that is not a
// digit, so "HTTP/1.1 200 OK" gives 200.
int NumberAfter(std::string_view label, std::string_view head)
{
    const std::size_t at = head.find(label);
    Check(at != head.npos, "understand");
    return std::atoi(head.data() + at + label.size());
}

} // namespace

HttpsClient::HttpsClient(int port, const std::filesystem::path& certificate)
    : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), session(nullptr, SSL_free)
{
    std::signal(SIGPIPE, SIG_IGN); // OpenSSL writes to its socket with plain `write`.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_read_ahead(context.get(), 1);
    // The server closes a connection without TLS's closing message, so a bare end of the stream is an end too.
    SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
    // The given file is the context's sole source of trust, as no system certificates are loaded.
    Check(SSL_CTX_load_verify_file(context.get(), certificate.c_str()) == 1, "load the certificate of");

    session.reset(SSL_new(context.get()));
    // The certificate must name this IP address, or the handshake fails.
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session.get()), HOST);
    BIO* socket = BIO_new_connect(fmt::format("{}:{}", HOST, port).c_str());
    BIO_set_conn_mode(socket, BIO_SOCK_NODELAY);
    // The session takes over the one reference to the BIO, for reading and writing alike, and
    // frees it.
    SSL_set_bio(session.get(), socket, socket);
    if (SSL_connect(session.get()) != 1) {
        // The TCP connection is also made within SSL_connect. A rejected certificate throws a
        // plain error, which Connect lets through, since trying again would not help; other
        // failures become Unreached.
        Check(SSL_get_verify_result(session.get()) == X509_V_OK, "trust");
        throw Unreached("cannot reach the server");
    }
}

HttpsClient HttpsClient::Connect(int port, const std::filesystem::path& certificate,
                                 const std::function<void()>& resent)
{
    // The first attempt is not a resend: a limit of 2 would mean three attempts and two calls of
    // `resent`. No request has been written yet, so repeating cannot make the server handle one
    // twice.
    for (int resend = 0;; ++resend) {
        try {
            return HttpsClient{port, certificate};
        } catch (const Unreached&) {
            if (resend == RESENDS_UNSENT) {
                throw;
            }
            if (resent) {
                resent();
            }
        }
    }
}

void HttpsClient::Send(const Request& request)
{
    const std::string key =
        request.idempotencyKey.empty()
            ? std::string{}
            : fmt::format("{}: {}\r\n", Backend::ServerInfo::IDEMPOTENCY_KEY_HEADER, request.idempotencyKey);
    const std::string message = fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\n{}: {}\r\n{}Content-Length: {}\r\n\r\n{}",
                                            request.verb == Backend::Verb::GET ? "GET" : "POST", request.path, HOST,
                                            Backend::ServerInfo::ACCESS_TOKEN_HEADER, request.accessToken, key,
                                            request.body.size(), request.body);
    Write(message);
}

void HttpsClient::Write(std::string_view bytes)
{
    // Partial writes are not enabled on the session, so a positive result means that the whole
    // message was written.
    Check(SSL_write(session.get(), bytes.data(), static_cast<int>(bytes.size())) > 0, "write to");
}

HttpsClient::Reply HttpsClient::Receive()
{
    auto reply = ReceiveUnlessClosed();
    Check(reply.has_value(), "read from");
    return std::move(*reply);
}

std::optional<HttpsClient::Reply> HttpsClient::ReceiveUnlessClosed()
{
    constexpr std::string_view BLANK_LINE = "\r\n\r\n";
    while (received.find(BLANK_LINE) == received.npos) {
        if (!ReadMore()) {
            // A close between replies is a normal end and gives nullopt; one in the middle of a
            // head is an error.
            Check(received.empty(), "read a whole reply from");
            return std::nullopt;
        }
    }
    const std::string head = received.substr(0, received.find(BLANK_LINE) + BLANK_LINE.size());
    const std::size_t length = NumberAfter("Content-Length: ", head);
    // With a head of 60 bytes and a body of 20, this reads until 80 are there. Exactly 80 are then
    // erased, and what follows them stays for the next call.
    while (received.size() < head.size() + length) {
        Check(ReadMore(), "read a whole reply from");
    }
    Reply reply{NumberAfter("HTTP/1.1 ", head), received.substr(head.size(), length)};
    received.erase(0, head.size() + length);
    return reply;
}

int HttpsClient::Socket() const
{
    // The session still owns the descriptor, so the caller must not close it.
    return SSL_get_fd(session.get());
}

bool HttpsClient::ReadMore()
{
    // Room for the plaintext of the largest TLS record.
    char block[SSL3_RT_MAX_PLAIN_LENGTH];
    const int size = SSL_read(session.get(), block, sizeof block);
    if (size > 0) {
        received.append(block, size);
        return true;
    }
    // A read that timed out is a failure, not an end.
    const int error = SSL_get_error(session.get(), size);
    // TLS's closing message and a connection error such as a reset both count as the end, and the
    // callers decide whether it came too early.
    Check(error == SSL_ERROR_ZERO_RETURN || (error == SSL_ERROR_SYSCALL && errno != EAGAIN && errno != EINTR),
          "read from");
    return false;
}
