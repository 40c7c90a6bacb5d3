/*
 * Turns SDL's window and input events into a list of the platform's own events, and keeps the
 * geometry that maps window positions onto the surface. The constructor starts SDL's video, opens
 * a hidden window and measures it. From then on PollEvents drives everything: it sleeps until the
 * frame is due, waits longer while paused, translates what SDL has queued and hands over the list.
 * Measure sets the sizes that the pointer translations read, so it has to run before a position is
 * converted. Minimising and the computer's sleep both go through SetPaused, which reports only
 * changes.
 */
#include "platform/desktop/SdlWindow.h"

#include "platform/FatalError.h"
#include "platform/Image.h"
#include "platform/desktop/SdlKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr int TITLE_BAR_ROOM = 64;
constexpr int SMALLEST_WIDTH = 200;
/// A paused game wakes this often, for its reminders and since a signal to quit does not end SDL's wait.
constexpr int PAUSED_WAIT_MILLISECONDS = 250;
// The two clocks are read one after the other, so their difference wavers slightly. Only a jump of
// more than this counts as sleep.
constexpr double SHORTEST_SLEEP_SECONDS = 1;

SdlSubsystem StartVideo()
{
    // The choice of driver is read while video starts, so the hints are set before SdlSubsystem is
    // made.
    SDL_SetHint(SDL_HINT_APP_NAME, "Tumblix Crush");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Fingers and the mouse arrive each as themselves, so that a touch never acts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Left to choose, SDL settles for a driver that shows nothing.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // X11 is tried first even in a Wayland session, with Wayland as the fallback.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    }
    return SdlSubsystem(SDL_INIT_VIDEO);
}

Size OpeningSize(Size wanted)
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return wanted;
    }
    // Capping each side at the wanted size lets the window shrink but not grow. A wanted 1000x2000
    // on a display with 1920x1064 usable gets limits of 1000x1000, and so opens at 500x1000.
    const PixelRect fitted =
        Letterbox(wanted, {std::min(wanted.width, usable.w), std::min(wanted.height, usable.h - TITLE_BAR_ROOM)});
    return {fitted.width, fitted.height};
}

/// How long the computer has slept since it booted: only one of the two clocks runs meanwhile.
double SecondsAsleep()
{
    const auto read = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / std::nano::den;
    };
    return read(CLOCK_BOOTTIME) - read(CLOCK_MONOTONIC);
}

} // namespace

// Members are initialised in the order of their declaration, so video starts before there is a
// window. Being declared before the handle, it also shuts down after the window is destroyed.
SdlWindow::SdlWindow(Size shape) : video(StartVideo()), shape(shape), secondsAsleep(SecondsAsleep())
{
    if (!video.IsRunning()) {
        throw FatalError(fmt::format("There is no display to open the game on ({}). Start it from a desktop session, "
                                     "or set DISPLAY.",
                                     SDL_GetError()));
    }
    const Size size = OpeningSize(shape);
    handle.reset(SDL_CreateWindow("Tumblix Crush", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!handle) {
        throw FatalError(fmt::format("Cannot open a window ({}). Check the graphics driver.", SDL_GetError()));
    }
    // Multiplying before dividing keeps the whole-number height true to the shape: 1000x2000 gives
    // 200 * 2000 / 1000 = 400.
    SDL_SetWindowMinimumSize(handle.get(), SMALLEST_WIDTH, SMALLEST_WIDTH * shape.height / shape.width);
    // SDL may start with text input on. Turned off here, it yields Text events only after
    // StartTextInput.
    SDL_StopTextInput();
    Measure();
}

void SdlWindow::SetIcon(const Image& icon)
{
    // The surface borrows these pixels and SDL wants them writable, hence a copy, declared first
    // so that it outlives the surface.
    std::vector<std::uint8_t> pixels = icon.pixels;
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 0, icon.width * Image::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    if (surface && !pixels.empty()) {
        SDL_SetWindowIcon(handle.get(), surface.get());
    }
}

std::string SdlWindow::Clipboard() const
{
    const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

std::vector<Event> SdlWindow::PollEvents()
{
    // Sleeping comes before reading, so that the frame gets the freshest input.
    SleepOutFrame();
    SDL_Event event;
    // Takes at most one event, perhaps the one that ends the pause; the loop below drains the
    // rest.
    if (paused && SDL_WaitEventTimeout(&event, PAUSED_WAIT_MILLISECONDS) != 0) {
        Translate(event);
    }
    NoticeWaking();
    while (SDL_PollEvent(&event) != 0) {
        Translate(event);
    }
    Measure();
    return std::exchange(events, {});
}

void SdlWindow::Measure()
{
    Size points;
    SDL_GetWindowSize(handle.get(), &points.width, &points.height);
    SDL_GetWindowSizeInPixels(handle.get(), &pixels.width, &pixels.height);
    // The width's ratio serves both axes: 1600 pixels across 800 points give 2. The 1 guards
    // against dividing by a width of zero.
    pixelsPerPoint = static_cast<float>(pixels.width) / static_cast<float>(std::max(1, points.width));
    picture = Letterbox(shape, pixels);
}

void SdlWindow::SleepOutFrame()
{
    if (frameRateCap <= 0) {
        return;
    }
    // Deadlines follow one another exactly, but a late frame is never caught up on.
    const auto period = std::chrono::nanoseconds(std::nano::den / frameRateCap);
    // At a cap of 60 the period is 16,666,666 ns. A frame on time waits for the previous deadline
    // plus that; a late one makes the present its deadline and does not sleep.
    nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void SdlWindow::NoticeWaking()
{
    // The reading is renewed even during a pause, so that a sleep within it is not reported
    // afterwards. Outside a pause, a sleep becomes a Pause followed at once by a Resume.
    const double before = std::exchange(secondsAsleep, SecondsAsleep());
    if (secondsAsleep - before > SHORTEST_SLEEP_SECONDS && !paused) {
        SetPaused(true);
        SetPaused(false);
    }
}

void SdlWindow::SetPaused(bool pause)
{
    if (std::exchange(paused, pause) != pause) {
        events.push_back({.type = pause ? EventType::Pause : EventType::Resume});
    }
}

void SdlWindow::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: events.push_back({.type = EventType::Quit}); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window); break;
    case SDL_MOUSEMOTION:
        // The environment can outrank the hints set in StartVideo, so events that SDL makes from
        // the other device are dropped here too.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            AddPointerEvent(EventType::PointerMove, PixelOf(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event.button); break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            AddPointerEvent(EventType::Wheel, PixelOf(event.wheel.mouseX, event.wheel.mouseY)).wheel =
                event.wheel.preciseY;
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKeyEvent(event.key); break;
    case SDL_TEXTINPUT: events.push_back({.type = EventType::Text, .text = event.text.text}); break;
    default: break;
    }
}

void SdlWindow::TranslateWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
    // Done at once, since pointer events later in the same queue must be mapped with the new size.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
    default: break;
    }
}

void SdlWindow::TranslateButton(const SDL_MouseButtonEvent& event)
{
    if ((event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const bool pressed = event.state == SDL_PRESSED;
    const Pixel pixel = PixelOf(event.x, event.y);
    // Only presses are confined to the picture. A release counts anywhere, or a drag that ended on
    // the bars would never end.
    if (pressed && !IsOnPicture(pixel)) {
        return;
    }
    AddPointerEvent(pressed ? EventType::PointerDown : EventType::PointerUp, pixel).button =
        event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
}

void SdlWindow::TranslateFinger(const SDL_TouchFingerEvent& event)
{
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    // SDL gives finger positions as shares of the window: 0.25 across 1600 pixels is pixel 400.
    const Pixel pixel{event.x * static_cast<float>(pixels.width), event.y * static_cast<float>(pixels.height)};
    const auto finger = fingers.find({event.touchId, event.fingerId});
    if (finger != fingers.end()) {
        // It moves or lifts; pressed again, it has lost its release.
        const bool lifts = event.type != SDL_FINGERMOTION;
        AddPointerEvent(lifts ? EventType::PointerUp : EventType::PointerMove, pixel).finger = finger->second;
        if (lifts) {
            fingers.erase(finger);
        }
    }
    // One that went down on the bars is not followed.
    if (event.type == SDL_FINGERDOWN && IsOnPicture(pixel)) {
        // The smallest number that no finger on the screen has.
        int number = Event::MOUSE + 1;
        // With MOUSE + 1 and MOUSE + 2 down, lifting the first frees its number for the next
        // finger, while the second keeps its own.
        while (std::ranges::any_of(fingers, [number](const auto& known) { return known.second == number; })) {
            ++number;
        }
        fingers.emplace(std::pair{event.touchId, event.fingerId}, number);
        AddPointerEvent(EventType::PointerDown, pixel).finger = number;
    }
}

void SdlWindow::TranslateKeyEvent(const SDL_KeyboardEvent& event)
{
    // Keys that TranslateKey does not know are dropped. Held ones keep sending KeyDown, marked as
    // repeats.
    if (const Key key = TranslateKey(event.keysym.sym); key != Key::None) {
        events.push_back({.type = event.state == SDL_PRESSED ? EventType::KeyDown : EventType::KeyUp,
                          .key = key,
                          .repeat = event.repeat != 0,
                          .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                          .control = (event.keysym.mod & KMOD_CTRL) != 0});
    }
}

// At 2 pixels per point, point 10 covers pixels 20 and 21, and (10 + 0.5) * 2 = 21 is the line
// between them.
SdlWindow::Pixel SdlWindow::PixelOf(int pointX, int pointY) const
{
    // The centre of the point, which is a block of pixels on a dense display.
    return {(static_cast<float>(pointX) + 0.5F) * pixelsPerPoint, (static_cast<float>(pointY) + 0.5F) * pixelsPerPoint};
}

bool SdlWindow::IsOnPicture(Pixel pixel) const
{
    // Whatever waits off screen lies behind the bars, and must not be pressed through them.
    const SDL_Point point{static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
    const SDL_Rect shown{picture.x, picture.y, picture.width, picture.height};
    return SDL_PointInRect(&point, &shown) == SDL_TRUE;
}

// Maps the picture onto the surface and turns y to count from the bottom. With a picture 600 high
// at y = 0 and a surface 300 high, pixel 150 gives (1 - 0.25) * 300 = 225. Positions on the bars
// fall outside the surface. The reference lets callers fill in the remaining fields, and holds
// only until the next event is added.
Event& SdlWindow::AddPointerEvent(EventType type, Pixel pixel)
{
    const auto share = [](float position, int start, int length) {
        return (position - static_cast<float>(start)) / static_cast<float>(length);
    };
    const Size surface = SurfaceSize();
    return events.emplace_back(Event{
        .type = type,
        .x = share(pixel.x, picture.x, picture.width) * static_cast<float>(surface.width),
        .y = (1 - share(pixel.y, picture.y, picture.height)) * static_cast<float>(surface.height),
    });
}

} // namespace platform
