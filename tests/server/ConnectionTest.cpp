/*
 * Sends raw HTTP over TLS connections to check that answers keep the order of their requests and
 * that a badly behaved client harms only itself. Each request is paired with the answer it should
 * get, and the pairs are joined into cases that are written in one go. The answers are read back
 * one by one and compared as short summaries. The later tests drop, reset or never read a
 * connection. After such treatment a fresh connection has to get a healthy answer from the same
 * server.
 */
#include "server/ServerTest.h"

#include <poll.h>
#include <sys/socket.h>

#include <map>

namespace server_test {
namespace {

using testing::ElementsAreArray;

/// A reply as these tests compare it: the HTTP status, then the packet's code when there is a packet.
std::string Summary(const HttpsClient::Reply& reply)
{
    // Without a packet in the reply the summary is the bare status, such as "404"; with one it is
    // like "200 SUCCESS".
    const auto code = StatusOf(reply);
    return code ? fmt::format("{} {}", reply.status, code->displayName) : std::to_string(reply.status);
}

/// Requests that the network answers at once, and requests that go to the database first.
enum class Kind { Health, Unknown, WrongVerb, Snapshot, Stranger };
// KeepAlive sends no header, because HTTP/1.1 connections stay open by default. Close asks for the
// end in a header, and OldHttp relies on HTTP/1.0 closing after its answer.
enum class Ending { KeepAlive, Close, OldHttp };

// The raw request and the Summary expected for it.
struct Ask {
    std::string bytes;
    std::string answer;
};

Ask Request(Kind kind, Ending ending = Ending::KeepAlive)
{
    // Each entry in fields carries its own line end, so the blank line that ends the headers comes
    // out right with or without extra fields.
    struct Form {
        std::string_view line;
        std::string_view fields;
        std::string_view answer;
    };
    static const std::map<Kind, Form> FORMS = {
        {Kind::Health, {"GET /health", "", "200 SUCCESS"}},
        {Kind::Unknown, {"GET /API/v2/nowhere", "", "404"}},
        {Kind::WrongVerb, {"POST /health", "Content-Length: 0\r\n", "405"}},
        {Kind::Snapshot, {"GET /API/v2/serversnapshot", "", "200 TOKEN_MISSING"}},
        {Kind::Stranger, {"GET /API/v2/serversnapshot", "accessToken: nobody\r\n", "200 INVALID_TOKEN"}},
    };
    // The ending changes the bytes but not the expected answer.
    const Form& form = FORMS.at(kind);
    return {fmt::format("{} HTTP/1.{}\r\nHost: x\r\n{}{}\r\n", form.line, ending == Ending::OldHttp ? 0 : 1,
                        form.fields, ending == Ending::Close ? "Connection: close\r\n" : ""),
            std::string{form.answer}};
}

struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::string> answers;
    // Whether the server should close the connection by itself after the last expected answer.
    bool closes = false;
    /// The server may refuse the whole connection instead: then only some of the answers come, in order.
    bool mayCut = false;
};

Case Pipeline(std::string name, const std::vector<Ask>& asks, bool closes)
{
    // The bytes are joined without gaps, so a later request can reach the server while an earlier
    // one still waits for the database.
    Case pipeline{.name = std::move(name), .closes = closes};
    for (const Ask& ask : asks) {
        pipeline.bytes += ask.bytes;
        pipeline.answers.push_back(ask.answer);
    }
    return pipeline;
}

/// Every mix of answers at once and answers from the database, two and three deep, each ended in every way.
std::vector<Case> Mixes()
{
    static constexpr Kind AT_ONCE[] = {Kind::Health, Kind::Unknown, Kind::WrongVerb};
    static constexpr Kind STORED[] = {Kind::Snapshot, Kind::Stranger};
    std::vector<Case> cases;
    for (const std::size_t depth : {2u, 3u}) {
        // Each bit of mix picks the kind for one position. At depth 3, mix 5 is binary 101 and
        // gives "DID": Snapshot, Unknown, Snapshot. The position also varies the kind within its
        // group, so neighbours differ.
        for (unsigned mix = 0; mix < 1u << depth; ++mix) {
            std::vector<Kind> kinds;
            std::string name;
            for (std::size_t at = 0; at < depth; ++at) {
                const bool stored = (mix >> at & 1u) != 0;
                kinds.push_back(stored ? STORED[at % 2] : AT_ONCE[at % 3]);
                name += stored ? 'D' : 'I';
            }
            // Gives the chosen ending to the request at index closing and keeps the others open.
            // With KeepAlive as the ending, the index makes no difference.
            const auto asks = [&](std::size_t closing, Ending ending) {
                std::vector<Ask> chosen;
                for (std::size_t at = 0; at < kinds.size(); ++at) {
                    chosen.push_back(Request(kinds[at], at == closing ? ending : Ending::KeepAlive));
                }
                return chosen;
            };
            // Each mix gives three cases here and one for each earlier position that closes. That
            // makes 4 × 4 at depth two and 8 × 5 at depth three, 56 in all.
            cases.push_back(Pipeline(name, asks(0, Ending::KeepAlive), false));
            cases.push_back(Pipeline(name + " close", asks(depth - 1, Ending::Close), true));
            cases.push_back(Pipeline(name + " 1.0", asks(depth - 1, Ending::OldHttp), true));
            // The last position is left out, since the "close" case above covers it.
            for (std::size_t closing = 0; closing + 1 < depth; ++closing) {
                // What follows the closing request is never answered.
                Case early = Pipeline(fmt::format("{} close at {}", name, closing), asks(closing, Ending::Close), true);
                // All the requests are still sent, but only the answers up to the closing one are
                // expected. At depth 3 with closing 0, one answer of three remains.
                early.answers.resize(closing + 1);
                cases.push_back(std::move(early));
            }
        }
    }
    return cases;
}

std::vector<Case> OddCases()
{
    // Most odd requests follow this one, so they arrive while an answer from the database is still
    // owed.
    const Ask stored = Request(Kind::Snapshot);
    const Ask health = Request(Kind::Health);
    const auto post = [](std::string_view fields, std::string_view body) {
        return fmt::format("POST /API/v2/login HTTP/1.1\r\nHost: x\r\n{}\r\n{}", fields, body);
    };
    // Both bodies exceed the 1,024 bytes that the test sets as the limit. The smaller is refused
    // with an answer and the connection goes on; the larger may cost the connection.
    const std::string overLimit(2'000, 'x');
    const std::string farOverLimit(20'000, 'x');
    const std::string longPath(5'000, 'a');
    // Marks a case that must end in a close, with the listed answers as the most that may come
    // before it.
    const auto cut = [](std::string name, std::string bytes, std::vector<std::string> answers) {
        return Case{std::move(name), std::move(bytes), std::move(answers), true, true};
    };
    // Where the body is longer than its length, the server takes "{" as the body, and the
    // left-over "}" spoils the start of the next request. So two answers are expected and the
    // health check gets none. Requests to upgrade or tunnel are answered like ordinary ones, and
    // the connection then closes.
    return {
        cut("letters for a length", stored.bytes + post("Content-Length: x\r\n", "{}"), {stored.answer}),
        cut("a length past 64 bits", stored.bytes + post("Content-Length: 99999999999999999999999\r\n", "{}"),
            {stored.answer}),
        cut("two lengths", stored.bytes + post("Content-Length: 2\r\nContent-Length: 3\r\n", "{}"), {stored.answer}),
        cut("a body longer than its length", stored.bytes + post("Content-Length: 1\r\n", "{}") + health.bytes,
            {stored.answer, stored.answer}),
        cut("a body far over the limit", stored.bytes + post("Content-Length: 20000\r\n", farOverLimit) + health.bytes,
            {stored.answer}),
        cut("a path over the limit", stored.bytes + "GET /" + longPath + " HTTP/1.1\r\n\r\n", {stored.answer}),
        cut("bytes that are no request", stored.bytes + "\x16\x03\x01 junk\r\n\r\n", {stored.answer}),
        {"a body over the limit, refused at once",
         stored.bytes + post("Content-Length: 2000\r\n", overLimit) + health.bytes,
         {stored.answer, "200 INVALID_DATA", health.answer}},
        {"an upgrade after a stored answer",
         stored.bytes + "GET /health HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n",
         {stored.answer, health.answer},
         true},
        {"an upgrade after an answer at once",
         health.bytes + "GET /health HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n",
         {health.answer, health.answer},
         true},
        {"a tunnel after a stored answer",
         stored.bytes + "CONNECT x:443 HTTP/1.1\r\nHost: x\r\n\r\n",
         {stored.answer, "404"},
         true},
    };
}

/// What came back on the connection: the answers in their order, and whether the server closed it after them.
struct Outcome {
    std::vector<std::string> answers;
    bool closed = false;
};

/// Writes the requests at once. A connection that the server keeps open is then ended by one last health check.
Outcome Exchange(const TestServer& server, const Case& pipeline)
{
    HttpsClient client{server.Port(), server.CaFile()};
    // Limits each read to ten seconds, so a server that fails to answer cannot hang the test.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(client.Socket(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    client.Write(pipeline.bytes);
    Outcome outcome;
    while (outcome.answers.size() < pipeline.answers.size()) {
        const auto reply = client.ReceiveUnlessClosed();
        if (!reply) {
            // An early close is reported with the answers so far. Whether that is allowed is
            // decided by the caller.
            outcome.closed = true;
            return outcome;
        }
        outcome.answers.push_back(Summary(*reply));
    }
    if (pipeline.closes) {
        // One more read tells a close from a surplus answer. The surplus is kept, so that the
        // comparison shows it.
        const auto extra = client.ReceiveUnlessClosed();
        outcome.closed = !extra;
        if (extra) {
            outcome.answers.push_back(Summary(*extra));
        }
        return outcome;
    }
    // This request makes the server close, which ends the loop below after collecting whatever
    // came. Its answer is the extra "200 SUCCESS" that the caller expects. The flag closed stays
    // false, because the server did not end the connection unasked.
    client.Write(Request(Kind::Health, Ending::Close).bytes);
    for (auto reply = client.ReceiveUnlessClosed(); reply; reply = client.ReceiveUnlessClosed()) {
        outcome.answers.push_back(Summary(*reply));
    }
    return outcome;
}

TEST(Connections, PipelinedRequestsAreAnsweredInOrderAndNothingFollowsTheClose)
{
    const TestServer server{"network.max_body_bytes = 1024"};
    auto cases = Mixes();
    std::ranges::move(OddCases(), std::back_inserter(cases));
    for (const Case& pipeline : cases) {
        SCOPED_TRACE(pipeline.name);
        // An exception fails its own case only, and the remaining cases still run.
        try {
            const Outcome outcome = Exchange(server, pipeline);
            if (pipeline.mayCut) {
                EXPECT_TRUE(outcome.closed);
                EXPECT_LE(outcome.answers.size(), pipeline.answers.size());
                // A failed EXPECT does not stop the test, so the smaller size keeps first() within
                // the expected answers even when too many came.
                const auto answered = std::min(outcome.answers.size(), pipeline.answers.size());
                EXPECT_THAT(outcome.answers, ElementsAreArray(std::span{pipeline.answers}.first(answered)));
            } else {
                auto expected = pipeline.answers;
                if (!pipeline.closes) {
                    expected.emplace_back("200 SUCCESS");
                }
                EXPECT_THAT(outcome.answers, ElementsAreArray(expected));
                EXPECT_EQ(outcome.closed, pipeline.closes);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_TRUE(TestPlayer{server}.Get(HEALTH).Succeeded());
}

TEST(Connections, AClientThatLeavesBeforeItsAnswersHarmsNobody)
{
    const TestServer server;
    const std::string requests = Request(Kind::Snapshot).bytes + Request(Kind::Stranger).bytes +
                                 Request(Kind::Health).bytes + Request(Kind::Snapshot, Ending::Close).bytes;
    for (const bool reset : {false, true}) {
        // Both passes use one server, so the count is taken afresh in each.
        const int answeredBefore = server.CountRequests("serversnapshot");
        {
            HttpsClient client{server.Port(), server.CaFile()};
            client.Write(requests);
            if (reset) {
                // Lingering for zero seconds makes the close send a reset and drop unsent data,
                // instead of ending the connection in the usual order.
                const linger abrupt{.l_onoff = 1, .l_linger = 0};
                setsockopt(client.Socket(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
            }
        }
        // The first answer is written to a connection that is gone. A reset may drop the requests unread.
        for (int wait = 0; !reset && wait < 200 && server.CountRequests("serversnapshot") <= answeredBefore; ++wait) {
            // Waits at most 200 × 10 ms, two seconds, for the first snapshot request to be
            // counted.
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(TestPlayer{server}.Get(HEALTH).Succeeded()) << (reset ? "reset" : "closed");
    }
}

TEST(Connections, AClientThatNeverReadsIsCutByTheWriteTimeLimit)
{
    const TestServer server{"network.idle_seconds = 1"};
    std::string requests;
    for (int count = 0; count < 100; ++count) {
        // 34 of the 100 requests go to the database, so both kinds of answer pile up.
        requests += Request(count % 3 == 0 ? Kind::Snapshot : Kind::Health).bytes;
    }
    HttpsClient client{server.Port(), server.CaFile()};
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    setsockopt(client.Socket(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // The server stops reading once its answers back up, and gives up on them a second later.
    const auto writeUntilCut = [&] {
        // Only an exception from Write ends this loop.
        while (true) {
            client.Write(requests);
        }
    };
    EXPECT_THROW(writeUntilCut(), std::runtime_error);
    // Cut by the server, not by the send timeout that keeps this test from hanging.
    pollfd hungUp{.fd = client.Socket(), .events = POLLRDHUP};
    // With a timeout of 0, poll reports the present state. After a mere send timeout the
    // connection would still be open and poll would return 0.
    EXPECT_EQ(poll(&hungUp, 1, 0), 1);
    EXPECT_NE(hungUp.revents & (POLLRDHUP | POLLHUP | POLLERR), 0);
    EXPECT_GT(server.CountRequests("serversnapshot"), 0);
    EXPECT_TRUE(TestPlayer{server}.Get(HEALTH).Succeeded());
}

} // namespace
} // namespace server_test
