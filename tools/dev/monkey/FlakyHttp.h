#pragma once

#include "monkey/Dice.h"
#include "platform/Clock.h"
#include "platform/Http.h"

#include <memory>

/// How the network behaves for a while.
struct Weather {
    double longestDelay = 0.1;
    /// The chances for each request, and again for each reply.
    double losses = 0;
    double garbling = 0;
};

/// What outlasts the restarts of the game.
struct Network {
    /// Nothing is sent anywhere else.
    std::string origin;
    Dice dice;
    Weather weather;
};

/// Delays, drops and garbles the traffic of a real client. Delays are in the clock's time, and the real exchange takes
/// none of that, so the same dice give the same game on any machine. A server error is reported to `Errors`.
class FlakyHttp final : public platform::Http {
public:
    FlakyHttp(std::unique_ptr<Http> real, const platform::Clock& clock, Network& network)
        : real(std::move(real)), clock(clock), network(network)
    {}

    void Send(platform::HttpRequest request, platform::HttpCallback callback) override;
    void Poll() override;
    std::size_t Pending() const override { return steps.size(); }

private:
    /// Runs the step after a delay that the weather decides, or loses it and lets the request time out.
    void Carry(double deadline, const platform::HttpCallback& callback, std::function<void()> step);
    platform::HttpResponse Exchange(platform::HttpRequest request);
    void MaybeGarble(std::string& body);

    std::unique_ptr<Http> real;
    const platform::Clock& clock;
    Network& network;
    /// The next step of each request, by when it is due.
    std::multimap<double, std::function<void()>> steps;
};
