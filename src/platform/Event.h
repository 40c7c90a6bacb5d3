#pragma once

#include <string>

namespace platform {

/// Letters, digits and function keys are each consecutive.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Escape, Enter, Space, Tab, Backspace, Delete, Insert, Plus, Minus,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

enum class PointerButton { Primary, Secondary };

enum class EventType { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Pause, Resume, Quit };

/// Something that the player or the system did. Each type fills only its own fields.
struct Event {
    static constexpr int MOUSE = 0;

    EventType type = EventType::PointerMove;

    /// Pointer and wheel events: surface pixels from the bottom left. A drag may leave the surface.
    float x = 0;
    float y = 0;
    PointerButton button = PointerButton::Primary;
    /// `MOUSE`, or a finger's own number, which it keeps from its press to its release.
    int finger = MOUSE;
    /// Notches turned; positive is away from the player.
    float wheel = 0;

    Key key = Key::None;
    /// The key was already down, and the keyboard is repeating it.
    bool repeat = false;
    bool shift = false;
    bool control = false;

    /// What was typed, as UTF-8.
    std::string text;
};

} // namespace platform
