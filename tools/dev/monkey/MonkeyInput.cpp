/*
 * Turns dice rolls into player input for the running game: taps, drags, holds, wheel turns, keys
 * and text. AnyPoint and ChooseControl supply the targets in world coordinates, and the actions
 * pass them on to the game after a Note of what is about to happen. The counts in taps, kept by
 * control path, are shared by the actions that go through ChooseControl and steer them towards
 * neglected controls. PlayOn is the purposeful one: it prefers a move, then a known button, and
 * only then a random control.
 */
#include "engine/scene/Camera.h"
#include "monkey/Inspection.h"
#include "monkey/Monkey.h"
#include "monkey/Nonsense.h"
#include "support/autoplay/Attempt.h"

using platform::Key;

namespace {

/// Of that many controls in reach, the one that has been tapped least is taken.
constexpr std::size_t CONTROLS_COMPARED = 3;
/// What a player taps who wants to get on with the levels, the most wanted first.
constexpr std::string_view WAYS_ON[] = {"Continue", "Claim", "Play", "LevelButton", "Close", "PlayTab"};

} // namespace

Vec2 Monkey::AnyPoint()
{
    const Rect screen = Camera::WorldRect();
    return {dice.Range(screen.min.x, screen.max.x), dice.Range(screen.min.y, screen.max.y)};
}

// The count rises when a control is chosen, not when it is tapped, so a hold counts as well. With
// counts of 5, 0 and 2 among the three compared, the second is taken. Callers must handle null,
// which means that nothing is in reach.
Node* Monkey::ChooseControl()
{
    std::vector<Node*> controls = Inspection::VisibleControls();
    // Decides which controls get compared, and also settles ties, because min returns the first of
    // equals.
    dice.Shuffle(controls);
    std::vector<Node*> choice;
    for (Node* control : controls) {
        if (choice.size() < CONTROLS_COMPARED && Inspection::IsInReach(*control)) {
            choice.push_back(control);
        }
    }
    // min over an empty range is undefined, so this has to come first.
    if (choice.empty()) {
        return nullptr;
    }
    // A path seen for the first time gets a count of 0 here. Paths rather than pointers are the
    // keys, so a count outlives its node.
    Node* chosen = std::ranges::min(choice, {}, [this](const Node* control) { return taps[control->Path()]; });
    ++taps[chosen->Path()];
    return chosen;
}

void Monkey::PlayOn()
{
    if (Inspection::BoardTakesMove()) {
        Note("makes a move");
        if (!MakeAutoMove(game, player)) {
            throw DriverError("The board waits for a move, and has none");
        }
        return;
    }
    const std::vector<Node*> controls = Inspection::VisibleControls();
    // The names form the outer loop, so their order decides: with both "Close" and "Play" in
    // reach, "Play" is tapped wherever it stands among the controls.
    for (const std::string_view name : WAYS_ON) {
        for (const Node* control : controls) {
            if (control->Name() == name && Inspection::IsInReach(*control)) {
                Note("goes on by " + control->Path());
                game.TapAt(control->WorldRect().Centre());
                return;
            }
        }
    }
    // No known way on was found. An open dialog always gets a tap, as something has to close it;
    // otherwise most calls do nothing.
    if (game.Dialog() || dice.OneIn(4)) {
        TapControl();
    }
}

void Monkey::TapControl()
{
    if (const Node* control = ChooseControl()) {
        Note("taps " + control->Path());
        game.TapAt(control->WorldRect().Centre());
    } else if (dice.OneIn(3)) {
        TapAnywhere();
    }
}

/// Faster than any screen can answer, and often the same one twice.
void Monkey::TapTwoControls()
{
    std::vector<Vec2> points;
    // Both controls are chosen before the first tap, and only their centres are kept, so the
    // second loop needs no node that a tap may have removed.
    for (const Node* control : {ChooseControl(), ChooseControl()}) {
        if (control) {
            Note("hastily taps " + control->Path());
            points.insert(points.end(), dice.OneIn(2) ? 1 : 2, control->WorldRect().Centre());
        }
    }
    for (const Vec2& point : points) {
        game.TapAt(point);
    }
}

void Monkey::TapAnywhere()
{
    const Vec2 point = AnyPoint();
    Note(fmt::format("taps at {:.2f}, {:.2f}", point.x, point.y));
    game.TapAt(point);
}

void Monkey::Drag()
{
    Note("drags");
    const Vec2 from = AnyPoint();
    // Now and then it ends outside the window.
    const Vec2 to = AnyPoint() * 1.3f;
    game.Drag(from, to, dice.Range(0.f, 0.3f));
}

/// The screen may change under the finger.
void Monkey::HoldControl()
{
    if (const Node* control = ChooseControl()) {
        Note("holds " + control->Path());
        game.Press(control->WorldRect().Centre());
        // The control is not used from here on, because the back key or the wait may take its node
        // away.
        if (dice.OneIn(2)) {
            PressBack();
        }
        Wait(dice.Range(0.f, 2.f));
        game.Release();
    }
}

void Monkey::Scroll()
{
    Note("turns the wheel");
    const Vec2 point = AnyPoint();
    game.Wheel(point, dice.Range(-20.f, 20.f));
}

void Monkey::PressBack()
{
    Note("presses back");
    game.PressKey(Key::Escape);
}

void Monkey::PressAnyKey()
{
    const Key any = static_cast<Key>(dice.Range(static_cast<int>(Key::A), static_cast<int>(Key::RightAlt) + 1));
    // The freely drawn key fills two of the eight places; the others favour keys that edit text.
    // With control held, A, V and X are the usual shortcuts to select, paste and cut.
    const Key key = dice.AnyOf({any, any, Key::Backspace, Key::Left, Key::Home, Key::A, Key::V, Key::X});
    Note(fmt::format("presses key {}", static_cast<int>(key)));
    // Has to precede the key events, so that a paste finds this text.
    game.Host().window->SetClipboard(AnyText(dice));
    game.Send({.type = platform::EventType::KeyDown, .key = key, .shift = dice.OneIn(3), .control = dice.OneIn(3)});
    game.Send({.type = platform::EventType::KeyUp, .key = key});
}

void Monkey::TypeText()
{
    if (dice.OneIn(4)) {
        PressAnyKey();
        return;
    }
    const std::string text = AnyText(dice);
    // The note shows at most 40 characters, while the game gets the whole text.
    Note(fmt::format("types \"{:.40}\"", text));
    game.Type(text);
    if (!dice.OneIn(3)) {
        game.PressKey(Key::Enter);
    }
}

void Monkey::Idle()
{
    Note("waits");
    Wait(dice.Range(2.f, 20.f));
}
