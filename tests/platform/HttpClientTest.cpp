/*
 * Runs the HTTPS client against small servers on this machine that echo what they receive, so a
 * test can read in the reply what was really sent. Requests are started with Send, and their
 * callbacks run while the test polls. The cases cover certificates, redirects, failures and
 * resending.
 */
#include "platform/net/HttpClient.h"

#include "platform/Files.h"
#include "platform/LoopbackServer.h"
#include "platform/net/Transfer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace platform {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Echoes a request, except that /hang never answers and "/<status>/<address>" redirects.
std::string Answer(const std::string& request)
{
    const std::size_t start = request.find('/') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    if (path == "hang") {
        // The server takes an empty reply as the order to leave the connection open.
        return {};
    }
    const std::string head =
        path.starts_with('3') ? fmt::format("{} Moved\r\nLocation: {}", path.substr(0, 3), path.substr(4)) : "200 OK";
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", head, request.size(),
                       request);
}

// Gives each test two servers on different ports, which makes them different origins, and a client
// that trusts both.
class HttpClient : public testing::Test {
protected:
    HttpClient()
    {
        // Adds the second server's certificate to the file that the client is given. A redirect to
        // that server then tests the rules on origins and does not stop at the certificate.
        std::ofstream(server.Certificate(), std::ios::app) << *ReadFile(other.Certificate());
        client = MakeHttpClient(server.Certificate());
    }

    // Sends one request and polls until nothing is pending. The callback must run on the polling
    // thread, so it can write to the local result without a lock.
    HttpResponse Fetch(HttpRequest request)
    {
        HttpResponse result;
        client->Send(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            result = response;
        });
        while (client->Pending() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            client->Poll();
        }
        return result;
    }

    // Puts a secret in a header and another in the body, so that a redirect test can tell which of
    // them travelled on.
    HttpResponse PostSecrets(const std::string& path)
    {
        return Fetch({HttpMethod::Post, server.Url() + path, {{"accessToken", "secret"}}, "private"});
    }

    LoopbackServer server{Answer};
    LoopbackServer other{Answer};
    // Declared last and so destroyed first. A server waits in its destructor for its thread, which
    // may be reading from a connection that the client still holds open.
    std::unique_ptr<Http> client;
};

TEST_F(HttpClient, SendsHeadersAndBodyAsGiven)
{
    // The length is given because the zero byte would otherwise end the text after "a".
    const std::string body("a\0b", 3);
    const auto response = Fetch({HttpMethod::Post, server.Url() + "/echo", {{"accessToken", ""}, {"X", "y"}}, body});
    EXPECT_TRUE(response.Succeeded()) << response.errorText;
    EXPECT_THAT(response.body,
                AllOf(StartsWith("POST /echo"), HasSubstr("accessToken:\r\n"), HasSubstr("X: y\r\n"), EndsWith(body)));
}

TEST_F(HttpClient, TrustsOnlyTheRightCertificateForTheRightName)
{
    // It is the same server and a trusted certificate, but that certificate names only localhost.
    EXPECT_EQ(Fetch({.url = server.Url("127.0.0.1")}).error, HttpError::Certificate);
    // Without the extra file the client has no reason to accept a certificate that signed itself.
    client = MakeHttpClient();
    EXPECT_EQ(Fetch({.url = server.Url()}).error, HttpError::Certificate);
}

TEST_F(HttpClient, KeepsCredentialsWithinTheirOrigin)
{
    // A 307 repeats method, headers and body, which is fine within one origin. A 302 turns the
    // POST into a GET, and on its way to another origin it loses the secrets.
    EXPECT_THAT(PostSecrets("/307/" + server.Url() + "/echo").body,
                AllOf(StartsWith("POST /echo"), HasSubstr("secret"), EndsWith("private")));
    EXPECT_THAT(PostSecrets("/302/" + other.Url() + "/echo").body,
                AllOf(StartsWith("GET /echo"), Not(HasSubstr("secret")), Not(HasSubstr("private"))));
    // Following this one would mean handing the body to another origin, so the redirect itself is
    // the result. The same goes for a step down to plain http or to a file.
    EXPECT_EQ(PostSecrets("/307/" + other.Url() + "/echo").status, 307);
    EXPECT_EQ(PostSecrets("/302/http://localhost:1/").status, 302);
    EXPECT_EQ(PostSecrets("/302/file:///etc/passwd").status, 302);
    // Seven redirects in a row are more than the client follows, so it returns one of them.
    EXPECT_EQ(PostSecrets("/302//302//302//302//302//302//302//echo").status, 302);
}

TEST_F(HttpClient, SaysWhyNoReplyCame)
{
    // Each failure has its own error and leaves the status at 0. A line break in a header value
    // would start a second header, so that request is refused.
    const std::vector<std::pair<HttpRequest, HttpError>> cases{
        {{.url = "https://127.0.0.1:1/"}, HttpError::Connection},
        {{.url = "/register"}, HttpError::Connection},
        {{.url = server.Url() + "/hang", .timeoutSeconds = 0.2}, HttpError::Timeout},
        {{.url = server.Url(), .maxReplyBytes = 10}, HttpError::TooLarge},
        {{.url = "file:///etc/passwd"}, HttpError::BadRequest},
        {{.url = server.Url(), .headers = {{"accessToken", "a\r\nInjected: b"}}}, HttpError::BadRequest},
    };
    for (const auto& [request, error] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.error, error) << request.url;
        EXPECT_EQ(response.status, 0);
    }
}

TEST_F(HttpClient, SendsAgainOnlyWhatNeverLeft)
{
    // Counts requests that arrived whole, while the server counts connections. Only the two
    // together tell a resend from a first try.
    int requests = 0;
    LoopbackServer flaky{[&](const std::string& request) {
        ++requests;
        return request.find("/lost") != std::string::npos ? std::string{LoopbackServer::RESET} : Answer(request);
    }};
    client = MakeHttpClient(flaky.Certificate());
    const auto post = [&](const std::string& path) {
        return Fetch({HttpMethod::Post, flaky.Url() + path, {}, "write"});
    };

    // Reset before the handshake ended, as a server going down does: no byte of the request was sent.
    flaky.ResetConnections(Transfer::RESENDS_UNSENT);
    const HttpResponse resent = post("/echo");
    EXPECT_TRUE(resent.Succeeded()) << resent.errorText;
    EXPECT_EQ(flaky.Connections(), Transfer::RESENDS_UNSENT + 1);
    EXPECT_EQ(requests, 1);

    // One reset more than the resends allowed uses up every try, so the request count stays at 1.
    flaky.ResetConnections(Transfer::RESENDS_UNSENT + 1);
    EXPECT_EQ(post("/echo").error, HttpError::Connection);
    EXPECT_EQ(flaky.Connections(), 2 * (Transfer::RESENDS_UNSENT + 1));
    EXPECT_EQ(requests, 1);

    // The server may have acted on a request that it read, so a reset after it is reported, not resent.
    EXPECT_EQ(post("/lost").error, HttpError::Connection);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(flaky.Connections(), 2 * (Transfer::RESENDS_UNSENT + 1) + 1);
}

TEST_F(HttpClient, IsNotHeldUpByAHangingRequestAndDropsItWhenDestroyed)
{
    // The callback must never run: the request is still waiting when the client is destroyed, and
    // that may neither report it nor sit out the hour.
    client->Send({.url = other.Url() + "/hang", .timeoutSeconds = 3600}, [](const HttpResponse&) { FAIL(); });
    bool answered = false;
    client->Send({.url = server.Url()}, [&](const HttpResponse& response) { answered = response.Succeeded(); });
    while (client->Pending() > 1) {
        std::this_thread::yield();
        client->Poll();
    }
    EXPECT_TRUE(answered);
    client.reset();
}

} // namespace
} // namespace platform
