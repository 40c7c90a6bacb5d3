/*
 * Finds nodes by path, judges what a player could see or touch, and turns taps, drags and keys
 * into platform events. Collect gathers the candidates, and the methods above it choose among them
 * by visibility, drawing order or whether a tap would arrive. Input ends in Send, which plays a
 * frame for each event. Points are in world units until PointerEvent converts them to pixels.
 */
#include "engine/input/EventTrigger.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "support/Driver.h"

#include <fmt/format.h>

namespace {

using platform::EventType;

constexpr double TAP_PATIENCE = 6;

// Names in a path may have other nodes between them: for "Bob/Stars", once a Bob is found, "Stars"
// is looked for at any depth below him. Switched-off nodes are passed over with everything under
// them.
void Collect(const Node& parent, std::string_view path, std::vector<Node*>& found)
{
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const bool matches = child->Name() == path.substr(0, slash);
        if (matches && slash == std::string_view::npos) {
            found.push_back(child.get());
        }
        Collect(*child, matches && slash != std::string_view::npos ? path.substr(slash + 1) : path, found);
    }
}

} // namespace

platform::Event Driver::PointerEvent(EventType type, Vec2 world) const
{
    const Vec2 pixels = Camera::WorldToScreen(world);
    return {.type = type, .x = pixels.x, .y = pixels.y, .finger = type == EventType::Wheel ? 0 : finger};
}

bool Driver::IsVisible(const Node& node)
{
    Rect window = Camera::WorldRect();
    // Each clipping ancestor narrows the window, so a row scrolled out of its list does not count
    // as visible. The node's own clipping plays no part.
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        window = ancestor->clips ? window.Intersection(ancestor->WorldRect()) : window;
    }
    // Neighbouring pages touch the screen's edge without being on it.
    const Rect inner{window.min + 0.01f, window.max - 0.01f};
    // If the clips leave nothing, the window has no positive size and the node is hidden, whatever
    // its own rectangle is.
    return node.IsActive() && node.WorldAlpha() > 0.01f && node.LocalToWorld().IsInvertible() &&
           inner.min.x < inner.max.x && inner.min.y < inner.max.y && inner.Overlaps(node.WorldRect());
}

std::vector<Node*> Driver::FindAll(std::string_view path) const
{
    std::vector<Node*> found;
    Collect(Scenes::Top(), path, found);
    return found;
}

bool Driver::IsShown(std::string_view path) const
{
    return std::ranges::any_of(FindAll(path), [](const Node* node) { return IsVisible(*node); });
}

Node& Driver::Find(std::string_view path) const
{
    const std::vector<Node*> found = FindAll(path);
    if (found.empty()) {
        Fail(fmt::format("There is no \"{}\"", path));
    }
    // Of several, the player means the visible one that is drawn on top.
    return **std::ranges::max_element(
        found, {}, [](const Node* node) { return std::pair(IsVisible(*node), node->WorldSortingOrder()); });
}

std::string Driver::Text(std::string_view path) const
{
    // The global qualifier is needed because the method of the same name hides the component's
    // type.
    const ::Text* found = nullptr;
    Find(path).Visit([&found](const Node& node) { found = found || !node.IsActive() ? found : node.Get<::Text>(); });
    if (!found) {
        Fail(fmt::format("\"{}\" has no text", path));
    }
    return found->GetText();
}

std::vector<std::string> Driver::VisibleTexts() const
{
    std::vector<std::string> texts;
    Scenes::Top().Visit([&texts](const Node& node) {
        const auto* text = node.Get<::Text>();
        if (text && text->IsEnabled() && text->color.a > 0.01f && !text->GetText().empty() && IsVisible(node)) {
            texts.push_back(text->GetText());
        }
    });
    return texts;
}

bool Driver::Shows(std::string_view part) const
{
    return std::ranges::any_of(VisibleTexts(),
                               [part](const auto& text) { return text.find(part) != std::string::npos; });
}

bool Driver::IsTappable(const Node& node)
{
    // Only the centre is tried, so a control that is covered there cannot be tapped, even if its
    // edges are free.
    const Vec2 centre = node.WorldRect().Centre();
    const Node* catcher = Camera::WorldRect().Contains(centre) ? CatcherAt(centre) : nullptr;
    const auto* trigger = catcher ? catcher->GetInParents<EventTrigger>() : nullptr;
    // The path may name something around the control or something inside it, such as a button's
    // label. In both cases the trigger that gets the tap must be the one that belongs to the named
    // node.
    return trigger && trigger->IsActiveAndEnabled() && trigger->GetNode().IsInteractable() &&
           (trigger->GetNode().IsWithin(node) || node.GetInParents<EventTrigger>() == trigger);
}

Node* Driver::FindTappable(std::string_view path) const
{
    const std::vector<Node*> found = FindAll(path);
    const auto tappable = std::ranges::find_if(found, [](const Node* node) { return IsTappable(*node); });
    return tappable == found.end() ? nullptr : *tappable;
}

bool Driver::CanTap(std::string_view path) const
{
    return FindTappable(path) != nullptr;
}

void Driver::Tap(std::string_view path)
{
    if (!PlayUntil([&] { return CanTap(path); }, TAP_PATIENCE)) {
        Fail(fmt::format("\"{}\" is {}", path,
                         FindAll(path).empty() ? "not there" : "covered, off screen or no control"));
    }
    // No frame has been played since the condition held, so the control is still found here and
    // the pointer is not null.
    TapAt(FindTappable(path)->WorldRect().Centre());
}

void Driver::TapAt(Vec2 point)
{
    Press(point);
    Release();
}

void Driver::Press(Vec2 point)
{
    pointer = point;
    Send(PointerEvent(EventType::PointerDown, point));
}

void Driver::MoveTo(Vec2 point)
{
    pointer = point;
    Send(PointerEvent(EventType::PointerMove, point));
}

void Driver::Release()
{
    // Letting go happens where the pointer was last pressed or moved to.
    Send(PointerEvent(EventType::PointerUp, pointer));
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    Press(from);
    // Even a drag of 0 seconds makes one move. The last step has a fraction of exactly 1, so the
    // pointer reaches the end before it is released.
    const int steps = std::max(static_cast<int>(seconds / FRAME), 1);
    for (int i = 1; i <= steps; ++i) {
        MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release();
}

void Driver::Drag(std::string_view path, Vec2 by, double seconds)
{
    const Vec2 from = Find(path).WorldRect().Centre();
    // The distance is given in interface units, and the canvas scale turns it into world units.
    Drag(from, from + by * Camera::CanvasScale(), seconds);
}

void Driver::Wheel(Vec2 point, float notches)
{
    platform::Event event = PointerEvent(EventType::Wheel, point);
    event.wheel = notches;
    Send(event);
}

void Driver::PressKey(platform::Key key)
{
    Send({.type = EventType::KeyDown, .key = key});
    Send({.type = EventType::KeyUp, .key = key});
}

void Driver::Type(const std::string& text)
{
    // Without this check, text sent with no field in focus could vanish and the test would fail
    // later, far from the cause.
    if (!host->TestWindow().TakesText()) {
        Fail("No text field has the keyboard");
    }
    Send({.type = EventType::Text, .text = text});
}
