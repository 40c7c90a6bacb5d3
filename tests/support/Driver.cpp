/*
 * Runs the engine on a headless host with a clock that moves only when told to. Every frame goes
 * through Step, which advances the clock and the engine together and throws what the engine has
 * caught. The waiting methods are built on Frames, which first lets real requests be answered,
 * while Send pushes an event and steps at once. A restart destroys engine and host and launches
 * new ones with the old clock.
 */
#include "support/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/DesktopHost.h"

#include <fmt/format.h>

#include <thread>

namespace {

using platform::EventType;

/// How long real requests may hold up one frame.
constexpr auto NETWORK_PATIENCE = std::chrono::seconds(20);

} // namespace

Driver::Driver(Action start, Options options) : start(std::move(start)), options(std::move(options))
{
    // The parameter has been moved from and hides the member, hence the explicit this.
    if (this->options.launch.home.empty()) {
        this->options.launch.home = home.Path();
    }
    Launch({});
}

Driver::~Driver() = default;

void Driver::Launch(const std::optional<platform::ManualClock>& clock)
{
    host = std::make_unique<platform::HeadlessHost>(options.launch);
    if (options.draws) {
        host->renderer = platform::MakeOffscreenRenderer(*host->window);
    }
    if (options.prepare) {
        options.prepare(*host);
    }
    // The carried clock is set after the preparation, so on a restart it overrides a time that was
    // set there.
    if (clock) {
        host->TestClock() = *clock;
    }
    engine = std::make_unique<Engine>(*host, options.seed);
    engine->drawsEveryFrame = false;
    Errors::Listen([this](const std::string& message) { errors.push_back(message); });
    AudioSource::OnPlayed.Subscribe(Engine::Lifetime(), [this](const Sound& sound) { sounds.push_back(sound.Name()); });
    start();
}

void Driver::Step(double seconds)
{
    host->TestClock().Advance(seconds);
    engine->Step(seconds);
    if (!toleratesErrors && !errors.empty()) {
        throw DriverError(fmt::format("The engine caught: {}", fmt::join(TakeErrors(), "; ")));
    }
}

void Driver::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        AwaitReplies();
        Step();
    }
}

void Driver::Advance(double seconds)
{
    // Part of a frame counts as a whole one. The small deduction keeps rounding errors from adding
    // another: 0.3 s is 18 frames, not 19.
    Frames(static_cast<int>(std::ceil(seconds / FRAME - 1e-6)));
}

void Driver::AwaitReplies()
{
    // Replies from the fake network are not waited for, as a test may be holding them back.
    if (!awaitsReplies || dynamic_cast<platform::FakeHttp*>(host->http.get())) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + NETWORK_PATIENCE;
    // The deadline is in real time, and passing it is no failure: the frame is played with the
    // requests still open.
    while (host->http->Pending() > 0 && !Engine::IsPaused() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Errors::Guard([this] { host->http->Poll(); });
    }
}

bool Driver::PlayUntil(const std::function<bool()>& condition, double limit)
{
    // The condition is tried before the first frame, so one that already holds costs no game time.
    for (double played = 0; !condition(); played += FRAME) {
        if (played >= limit) {
            return false;
        }
        Frames(1);
    }
    return true;
}

void Driver::Until(const std::function<bool()>& condition, double limit)
{
    if (!PlayUntil(condition, limit)) {
        Fail(fmt::format("Waited {} s in vain", limit));
    }
}

void Driver::UntilShown(std::string_view path, double limit)
{
    if (!PlayUntil([&] { return IsShown(path); }, limit)) {
        Fail(fmt::format("\"{}\" never showed", path));
    }
}

void Driver::UntilGone(std::string_view path, double limit)
{
    if (!PlayUntil([&] { return !IsShown(path); }, limit)) {
        Fail(fmt::format("\"{}\" never went", path));
    }
}

void Driver::Fail(const std::string& reason) const
{
    throw DriverError(fmt::format("{}. {} shows: {}", reason, Scenes::ActiveName(), fmt::join(VisibleTexts(), " | ")));
}

void Driver::Suspend(double seconds)
{
    Send({.type = EventType::Pause});
    host->TestClock().Advance(seconds);
    Send({.type = EventType::Resume});
}

void Driver::Restart(double seconds)
{
    Send({.type = EventType::Quit});
    KillAndRestart(seconds);
}

void Driver::KillAndRestart(double seconds)
{
    // The clock belongs to the host, so it is copied before the host goes. The engine was built on
    // the host and must be destroyed first.
    platform::ManualClock clock = host->TestClock();
    clock.Advance(seconds);
    engine.reset();
    host.reset();
    Launch(clock);
}

platform::Image Driver::Screenshot()
{
    // The engine does not draw on its own here, so the picture is drawn on demand.
    engine->Draw();
    return host->renderer->ReadPixels();
}

std::vector<std::string> Driver::TakeErrors()
{
    return std::exchange(errors, {});
}

void Driver::Send(platform::Event event)
{
    host->TestWindow().Push(std::move(event));
    Step();
}
