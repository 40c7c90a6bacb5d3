#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/headless/HeadlessHost.h"

#include <stdexcept>

/// Something that a player could not have done, or an exception that the engine caught.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real engine headless in a temporary home, the way a player would: through the pointer and the keys.
/// Nodes are found by name or by "Ancestor/Name", among those that are switched on. Every failure throws.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;

    struct Options {
        /// With no home, it uses a temporary one.
        platform::LaunchOptions launch;
        std::uint64_t seed = 1;
        /// Renders off screen, so that `Screenshot` works.
        bool draws = false;
        /// Sets up each new host (its clock, zone, network, saved values) before the engine starts on it.
        std::function<void(platform::HeadlessHost&)> prepare;
    };

    /// `start` registers the scenes and loads the first. No frame is played yet.
    Driver(Action start, Options options);
    virtual ~Driver();

    platform::HeadlessHost& Host() const { return *host; }
    Engine& GetEngine() const { return *engine; }

    void Step(double seconds = FRAME);
    void Frames(int count);
    void Advance(double seconds);
    /// Plays until the condition holds, and fails after `limit` seconds of game time.
    void Until(const std::function<bool()>& condition, double limit = 30);
    void UntilShown(std::string_view path, double limit = 30);
    void UntilGone(std::string_view path, double limit = 30);
    /// Goes to the background for that long, by the date, and comes back.
    void Suspend(double seconds);

    /// Closes the game and starts it again on the same home, `seconds` later.
    void Restart(double seconds = 0);
    /// The same without the chance to save.
    void KillAndRestart(double seconds = 0);

    /// Switched on, not transparent, and at least partly on screen.
    static bool IsVisible(const Node& node);
    bool IsShown(std::string_view path) const;
    Node& Find(std::string_view path) const;
    std::vector<Node*> FindAll(std::string_view path) const;
    /// Of the first text on or under the node.
    std::string Text(std::string_view path) const;
    std::vector<std::string> VisibleTexts() const;
    /// Whether any visible text contains `part`.
    bool Shows(std::string_view part) const;
    /// The names of the sounds played so far.
    const std::vector<std::string>& Sounds() const { return sounds; }

    /// Whether a tap on the node's centre would reach a control there that reacts.
    static bool IsTappable(const Node& node);
    bool CanTap(std::string_view path) const;
    /// Waits a few seconds for the control to be there and uncovered, taps it, and fails if it never is.
    void Tap(std::string_view path);
    /// These take points of the world, and play a frame for each change of the pointer.
    void TapAt(Vec2 point);
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// From the node's centre, by interface units.
    void Drag(std::string_view path, Vec2 by, double seconds = 0.3);
    void Wheel(Vec2 point, float notches);
    void PressKey(platform::Key key);
    void Type(const std::string& text);
    /// Delivers any event, and plays a frame.
    void Send(platform::Event event);

    /// Needs `Options::draws`.
    platform::Image Screenshot();
    /// Hands over the exceptions caught so far, which would otherwise fail the next step.
    std::vector<std::string> TakeErrors();
    /// The finger that presses, moves and releases, or the mouse.
    int finger = platform::Event::MOUSE;
    /// While set, caught exceptions only pile up.
    bool toleratesErrors = false;
    /// While set, game time stands still until real requests have been answered, except in `Step` and in the
    /// frames of a tap or key. That makes a test against a real server independent of the machine's speed.
    bool awaitsReplies = true;

private:
    /// A restart carries the clock over.
    void Launch(const std::optional<platform::ManualClock>& clock);
    void AwaitReplies();
    bool PlayUntil(const std::function<bool()>& condition, double limit);
    [[noreturn]] void Fail(const std::string& reason) const;
    Node* FindTappable(std::string_view path) const;
    platform::Event PointerEvent(platform::EventType type, Vec2 world) const;

    Action start;
    Options options;
    platform::TemporaryFolder home;
    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    std::vector<std::string> sounds;
    Vec2 pointer;
};
