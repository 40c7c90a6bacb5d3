#include "server/net/HttpsListener.h"

#include "online/packets/ServerInfo.h"
#include "server/Files.h"

#include <restinio/http_server.hpp>
#include <restinio/tls.hpp>

#include <thread>

namespace server {
namespace {

constexpr std::size_t LONGEST_HEADER_LINE = 4096;
constexpr std::size_t MOST_HEADERS = 64;
constexpr std::size_t READ_BUFFER_BYTES = 8192;
constexpr std::chrono::seconds LONGEST_HANDSHAKE{5};
constexpr std::chrono::seconds LONGEST_ANSWER{60};

/// A body over the limit is still read, so that it can be refused politely; at this multiple the line is cut.
constexpr std::uint64_t BODY_LIMIT_TOLERANCE = 8;

struct Traits : restinio::default_tls_traits_t {
    static constexpr bool use_connection_count_limiter = true; // NOLINT(readability-identifier-naming): the library's.
};

/// RESTinio starts its time limits only after the TLS handshake, so a peer that never speaks would hold its socket for
/// ever. RESTinio finds this overload of its own function by argument-dependent lookup.
template <class OnReady, class OnFailure>
void prepare_connection_and_start_read(restinio::tls_socket_t& socket, restinio::impl::connection_t<Traits>& connection,
                                       OnReady onReady, OnFailure onFailure)
{
    const auto owner = connection.shared_from_this();
    const auto strand = asio::make_strand(socket.get_executor());
    const auto deadline = std::make_shared<asio::steady_timer>(strand, LONGEST_HANDSHAKE);
    const auto finished = std::make_shared<bool>(false);
    asio::dispatch(strand, [=, &socket] {
        deadline->async_wait([owner, finished, &socket](asio::error_code error) {
            if (!error && !*finished) {
                socket.lowest_layer().cancel(error);
                socket.lowest_layer().shutdown(asio::socket_base::shutdown_both, error);
            }
        });
        const auto onHandshake = [owner, deadline, finished, onReady, onFailure](const asio::error_code& error) {
            *finished = true;
            deadline->cancel();
            // From here on, everything must run in the connection's own order.
            const auto executor = static_cast<restinio::impl::connection_t<Traits>&>(*owner).get_executor();
            asio::dispatch(executor, [owner, onReady, onFailure, error] { error ? onFailure(error) : onReady(); });
        };
        socket.async_handshake(asio::ssl::stream_base::server, asio::bind_executor(strand, onHandshake));
    });
}

asio::ssl::context TlsContext(const CertificateFiles& files)
{
    asio::ssl::context context{asio::ssl::context::tls_server};
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    try {
        context.use_certificate_chain(asio::buffer(ReadFile(files.certificate)));
        context.use_private_key(asio::buffer(ReadFile(files.privateKey)), asio::ssl::context::pem);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}: {}",
                                             files.certificate.string(), files.privateKey.string(), error.what()));
    }
    return context;
}

restinio::http_status_line_t StatusLine(HttpStatus status)
{
    switch (status) {
    case HttpStatus::NotFound: return restinio::status_not_found();
    case HttpStatus::MethodNotAllowed: return restinio::status_method_not_allowed();
    case HttpStatus::TooManyRequests: return restinio::status_too_many_requests();
    case HttpStatus::Ok: break;
    }
    return restinio::status_ok();
}

/// Whether this network thread is inside the request handler.
thread_local bool handlingRequest = false;

/// RESTinio may call the handler from inside its own write loop, when the next pipelined request is already in its
/// buffer. A reply written before the handler returns can then close the connection under that loop, which aborts
/// the process. So a reply given at once leaves from the network's queue instead; RESTinio still sends the replies of
/// one connection in the order of its requests, and drops those that come after the connection has closed.
void Serve(asio::io_context& network, const RequestHandler& handler, const restinio::request_handle_t& request)
{
    const auto& header = request->header();
    HttpRequest asked{header.method().c_str(), std::string{header.path()},
                      header.get_field_or(Backend::ServerInfo::ACCESS_TOKEN_HEADER, ""),
                      header.get_field_or(Backend::ServerInfo::IDEMPOTENCY_KEY_HEADER, ""), request->body()};
    handlingRequest = true;
    const auto handled = restinio::utils::at_scope_exit([] { handlingRequest = false; });
    handler(std::move(asked), [request, &network](HttpReply reply) {
        auto response = request->create_response(StatusLine(reply.status));
        response.append_header(restinio::http_field::content_type, std::string{reply.contentType})
            .append_header(restinio::http_field::cache_control, "no-store")
            .set_body(std::move(reply.body));
        if (handlingRequest) {
            asio::post(network, [response = std::move(response)]() mutable { response.done(); });
        } else {
            response.done();
        }
    });
}

restinio::server_settings_t<Traits> Settings(asio::io_context& context, const Config::Network& network,
                                             const CertificateFiles& files, RequestHandler handler, int& boundPort)
{
    restinio::server_settings_t<Traits> settings;
    settings.address(network.address)
        .port(static_cast<std::uint16_t>(network.port))
        .acceptor_post_bind_hook([&](auto& acceptor) { boundPort = acceptor.local_endpoint().port(); })
        .socket_options_setter([](auto& options) { options.set_option(asio::ip::tcp::no_delay{true}); })
        .max_parallel_connections(network.maxConnections)
        .buffer_size(READ_BUFFER_BYTES)
        .read_next_http_message_timelimit(network.idleTimeout)
        .write_http_response_timelimit(network.idleTimeout)
        .handle_request_timeout(LONGEST_ANSWER)
        .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                      .max_url_size(LONGEST_HEADER_LINE)
                                      .max_field_name_size(LONGEST_HEADER_LINE)
                                      .max_field_value_size(LONGEST_HEADER_LINE)
                                      .max_field_count(MOST_HEADERS)
                                      .max_body_size(network.maxBodyBytes * BODY_LIMIT_TOLERANCE))
        .request_handler([&context, handler = std::move(handler)](const restinio::request_handle_t& request) {
            Serve(context, handler, request);
            return restinio::request_accepted();
        })
        .tls_context(TlsContext(files));
    return settings;
}

} // namespace

class HttpsListener::Engine {
public:
    Engine(const Config::Network& network, const CertificateFiles& files, RequestHandler handler)
        : http(restinio::external_io_context(context), Settings(context, network, files, std::move(handler), port))
    {
        try {
            http.open_sync();
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("cannot listen on {} port {}: {}", network.address, network.port, error.what()));
        }
        for (int count = 0; count < network.threads; ++count) {
            threads.emplace_back([this] { context.run(); });
        }
    }

    ~Engine()
    {
        // Queued, so that the replies which are ready go out first.
        asio::post(context, [this] { context.stop(); });
    }

    int port = 0;

private:
    asio::io_context context;
    restinio::http_server_t<Traits> http;
    std::vector<std::jthread> threads;
};

HttpsListener::HttpsListener(const Config::Network& network, const CertificateFiles& files, RequestHandler handler)
    : engine(std::make_unique<Engine>(network, files, std::move(handler)))
{}

HttpsListener::~HttpsListener() = default;

int HttpsListener::Port() const
{
    return engine->port;
}

} // namespace server
