#pragma once

#include "engine/base/Event.h"

#include <memory>

namespace platform {
struct Host;
}

/// One run of the game on a host. There is one at a time, and a new one starts from a clean slate.
class Engine {
public:
    Engine(platform::Host& host, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Plays frames by the host's clock until the game quits.
    void Run();
    /// Plays one frame of the given length. While paused it only listens for the resume.
    void Step(double seconds);
    /// Draws the scene as it stands: `PrepareDraw`, then `PresentDraw`.
    void Draw();
    /// Builds the frame's draw list, which is the engine's share of drawing.
    void PrepareDraw();
    /// Hands the prepared list to the graphics driver.
    void PresentDraw();
    /// How many draw calls the last presented frame took.
    int LastDrawCalls() const;
    bool HasQuit() const;

    /// Tools that want only an occasional picture switch this off, and call `Draw` themselves.
    bool drawsEveryFrame = true;

    /// Asks for the run to end after this frame.
    static void Quit();
    static bool IsPaused();
    /// False in headless runs, where work that only the eye would see can be skipped.
    static bool Draws();
    /// Runs `action` on the main thread, early in the next frame. May be called from any thread.
    static void Post(Action action);
    /// An owner for subscriptions and timelines that last as long as the run.
    static const Object* Lifetime();

    /// True when the game goes to the background, false when it comes back.
    static inline Event<bool> OnPause;
    /// Raised a few times a second while the game is in the background, in place of its frames.
    static inline Event<> OnBackgroundStep;
    /// Raised once, while the scene is still there.
    static inline Event<> OnQuit;

private:
    struct State;

    void PollEvents();
    void PlayFrame(double seconds);
    void AdvanceClock(double seconds);
    void RunPosted();

    static inline State* current = nullptr;
    std::unique_ptr<State> state;
};
