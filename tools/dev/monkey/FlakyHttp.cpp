/*
 * Puts a simulated network between the game and a real HTTP client. Send queues the way out; when
 * that step runs, it makes the whole exchange with the server and queues the reply as a second
 * step. Poll runs the steps whose time on the given clock has passed, and the weather decides the
 * delay, loss and garbling of both ways.
 */
#include "monkey/FlakyHttp.h"

#include "engine/base/Errors.h"
#include "monkey/Nonsense.h"

#include <thread>

using namespace platform;

namespace {

/// Real seconds, enough for a busy machine.
constexpr double SERVER_PATIENCE = 120;
constexpr int FIRST_SERVER_ERROR = 500;

const HttpResponse NO_CONNECTION{.error = HttpError::Connection, .errorText = "No route"};
const HttpResponse TIMED_OUT{.error = HttpError::Timeout, .errorText = "Timed out"};
const HttpResponse BAD_GATEWAY{.status = 502, .body = "<html>Bad Gateway</html>"};

} // namespace

void FlakyHttp::Send(HttpRequest request, HttpCallback callback)
{
    // One deadline covers both ways, so a slow request leaves less time for its reply.
    const double deadline = clock.Seconds() + request.timeoutSeconds;
    Carry(deadline, callback, [this, request, callback, deadline] {
        Carry(deadline, callback, std::bind_front(callback, Exchange(request)));
    });
}

void FlakyHttp::Poll()
{
    while (!steps.empty() && steps.begin()->first < clock.Seconds()) {
        // The step leaves the map before it runs, because running it may add the next one.
        steps.extract(steps.begin()).mapped()();
    }
}

void FlakyHttp::Carry(double deadline, const HttpCallback& callback, std::function<void()> step)
{
    Dice& dice = network.dice;
    const double due = clock.Seconds() + dice.Value() * network.weather.longestDelay;
    const bool lost = dice.Chance(network.weather.losses);
    // A lost step ends in one of three ways, equally often: one in three times out, and the rest
    // split evenly between no connection and a bad gateway.
    if (due > deadline || (lost && dice.OneIn(3))) {
        steps.emplace(deadline, std::bind_front(callback, TIMED_OUT));
    } else if (lost) {
        steps.emplace(due, std::bind_front(callback, dice.OneIn(2) ? NO_CONNECTION : BAD_GATEWAY));
    } else {
        steps.emplace(due, std::move(step));
    }
}

HttpResponse FlakyHttp::Exchange(HttpRequest request)
{
    // The slash ends the port: without it, an origin on port 80 would also match port 8080.
    if (!request.url.starts_with(network.origin + '/')) {
        return NO_CONNECTION;
    }
    MaybeGarble(request.body);
    request.timeoutSeconds = SERVER_PATIENCE;
    HttpResponse response;
    real->Send(request, [&response](const HttpResponse& answer) { response = answer; });
    // Waits until nothing is pending, as the callback writes to a local variable.
    while (real->Pending() > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        real->Poll();
    }
    if (response.status >= FIRST_SERVER_ERROR) {
        Errors::Report(fmt::format("The server answered {} to {} {}", response.status, request.url, request.body));
    }
    MaybeGarble(response.body);
    return response;
}

void FlakyHttp::MaybeGarble(std::string& body)
{
    if (!body.empty() && network.dice.Chance(network.weather.garbling)) {
        body = Garble(std::move(body), network.dice);
    }
}
