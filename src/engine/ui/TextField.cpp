/*
 * Runs an editable text field: a TextBuffer holds the characters, and State mirrors them into
 * text, caret and highlight nodes. While a field is focused, keyboard events reach State::Receive,
 * which edits the buffer, calls Show to bring the nodes up to date and raises onChanged if the
 * text differs. Show has to follow each change of the buffer, because caret positions are looked
 * up in `starts`, which it rebuilds. Build creates the nodes that the other methods rely on.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/TextBuffer.h"
#include "platform/Host.h"

namespace {

using platform::Key;

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_PERIOD = 1;
constexpr float PLACEHOLDER_ALPHA = 0.45f;

// The field that has the keyboard, shared by all fields so that there is at most one.
Ref<TextField> focused;

// Expects the node's pivot at its centre.
void SetRect(Node& node, const Rect& rect)
{
    node.SetSize(rect.Size());
    node.SetLocalPosition(rect.Centre());
}

} // namespace

struct TextField::State {
    TextField& field;
    Options options;
    TextBuffer buffer;
    Ref<Node> viewport;
    /// Carries the letters, the selection and the caret, and slides to keep the caret in view.
    Ref<Node> page;
    Ref<Node> highlights;
    Ref<Node> caret;
    Ref<Text> letters;
    Ref<Text> placeholder;
    double lastEdit = 0;
    bool selecting = false;
    // The characters in UTF-8 as of the last ShowLetters; Receive compares it to notice a change.
    std::string text;
    // A character's position in here is the number of the sprite shown for it.
    std::u32string pictures;
    /// Where each character starts among the letters, in which a picture is a whole tag, and where the last ends.
    std::vector<int> starts{0};

    // `index` may equal the number of characters, since `starts` has one entry more. It throws if
    // `starts` is shorter than that.
    Rect CaretAt(int index) const { return letters->CaretAt(starts.at(index)); }

    int IndexAt(Vec2 local) const
    {
        // Turns a place among the letters into a character index. For a letter, a picture and a
        // letter, `starts` is 0, 1, 11, 12, so a place inside the tag, such as 5, gives 2, just
        // after the picture.
        const auto start = std::ranges::lower_bound(starts, letters->IndexAt(local));
        return std::min(static_cast<int>(start - starts.begin()), buffer.Length());
    }

    void ShowLetters()
    {
        std::u32string shown;
        starts = {0};
        for (const char32_t character : buffer.Characters()) {
            if (const std::size_t picture = pictures.find(character); picture != pictures.npos) {
                shown += utf8::Decode("<sprite=" + std::to_string(picture) + ">");
            } else {
                shown += character;
            }
            starts.push_back(static_cast<int>(shown.size()));
        }
        text = utf8::Encode(buffer.Characters());
        letters->SetText(utf8::Encode(shown));
    }

    Text& AddText(Node& parent, std::string content) const
    {
        Node& node = parent.AddChild();
        node.Stretch();
        auto& label = node.Add<Text>(std::move(content), options.style);
        label.align = TextAlign::Left;
        label.verticalAlign = options.multiline ? TextVerticalAlign::Top : TextVerticalAlign::Middle;
        label.wraps = options.multiline;
        return label;
    }

    int IndexUnderPointer() const { return IndexAt(letters->GetNode().ToLocal(Input::PointerWorldPosition())); }

    // Looks for the character one line height above or below the middle of the caret, which also
    // works for wrapped lines.
    int IndexOnOtherLine(float linesUp) const
    {
        const float lineHeight = options.style.size * options.style.lineHeight;
        return IndexAt(CaretAt(buffer.Caret()).Centre() + Vec2(0, linesUp * lineHeight));
    }

    void Receive(const platform::Event& event)
    {
        const std::string before = text;
        if (event.type == platform::EventType::Text) {
            buffer.Insert(event.text);
        } else if (event.key == Key::Escape || (event.key == Key::Enter && !options.multiline)) {
            // Leaving the field comes first, so onEditingEnded is raised before the outcome, and
            // listeners find the field without focus. Escape does not bring back an earlier text.
            field.Blur();
            (event.key == Key::Escape ? field.onCancelled : field.onSubmitted).Raise();
            // Returns before the buffer is touched, so Enter adds no line break.
            return;
        } else if (!(event.control && UseShortcut(event.key))) {
            Edit(event);
        }
        Show();
        if (text != before) {
            field.onChanged.Raise();
        }
    }

    bool UseShortcut(Key key)
    {
        platform::Window& window = *platform::Current().window;
        // Copying must come before the switch, as X then removes the selection.
        if ((key == Key::C || key == Key::X) && buffer.HasSelection()) {
            window.SetClipboard(buffer.Selection());
        }
        switch (key) {
        case Key::A: buffer.SelectAll(); return true;
        case Key::X: buffer.Insert({}); return true;
        case Key::V: buffer.Insert(window.Clipboard()); return true;
        default: return false;
        }
    }

    void Edit(const platform::Event& event)
    {
        // Without Shift, an arrow key first leaves the selection: with 2 to 5 selected, Left goes
        // to 2 and Right to 5.
        const bool collapses = buffer.HasSelection() && !event.shift;
        const int left = buffer.Neighbour(-1, event.control);
        const int right = buffer.Neighbour(1, event.control);
        switch (event.key) {
        case Key::Enter: buffer.Insert("\n"); break;
        case Key::Backspace: buffer.EraseTowards(left); break;
        case Key::Delete: buffer.EraseTowards(right); break;
        case Key::Left: buffer.MoveCaret(collapses ? buffer.SelectionStart() : left, event.shift); break;
        case Key::Right: buffer.MoveCaret(collapses ? buffer.SelectionEnd() : right, event.shift); break;
        case Key::Up: buffer.MoveCaret(IndexOnOtherLine(1), event.shift); break;
        case Key::Down: buffer.MoveCaret(IndexOnOtherLine(-1), event.shift); break;
        case Key::Home: buffer.MoveCaret(0, event.shift); break;
        case Key::End: buffer.MoveCaret(buffer.Length(), event.shift); break;
        default: break;
        }
    }

    void Show()
    {
        // Restarts the blinking, so the caret stays visible while typing.
        lastEdit = Time::Now();
        // Must come first, as the caret and the selection are located through the new letters.
        ShowLetters();
        placeholder->SetActive(buffer.Length() == 0 && !field.IsFocused());
        caret->SetActive(field.IsFocused());
        // Without focus, the start of the text stands in for the caret.
        const Rect box = CaretAt(field.IsFocused() ? buffer.Caret() : 0);
        SetRect(*caret, {box.min, box.max + Vec2(CARET_WIDTH, 0)});
        Reveal(box);
        ShowSelection();
    }

    void Reveal(const Rect& box) const
    {
        const Rect view = viewport->LocalRect();
        Vec2 shift = page->AnchoredPosition();
        if (options.multiline) {
            // Moves the page up until the caret's bottom is in view, or down until its top is, but
            // not below its starting place.
            shift.y = std::max(std::min(std::max(shift.y, view.min.y - box.min.y), view.max.y - box.max.y), 0.0f);
        } else {
            const float room = view.max.x - CARET_WIDTH;
            // The farthest that the page may slide left, with the end of the text at the right
            // edge. It closes the empty space that erasing would leave.
            const float showsEnd = std::min(room - CaretAt(buffer.Length()).min.x, 0.0f);
            // With a view from 0 to 104, `room` is 100. A caret at the end, at 250, shifts the
            // page to -150; once the text is cut back to 120, `showsEnd` brings it to -20.
            shift.x = std::max(std::min(std::max(shift.x, view.min.x - box.min.x), room - box.min.x), showsEnd);
        }
        // Without focus the page returns to its start.
        page->SetAnchoredPosition(field.IsFocused() ? Vec2(std::min(shift.x, 0.0f), shift.y) : Vec2());
    }

    void ShowSelection() const
    {
        highlights->DestroyChildren();
        // Each round makes one highlight for one line. The inner loop runs to the line's last
        // caret, and the increment here then steps on to the next line.
        for (int index = buffer.SelectionStart(); field.IsFocused() && index < buffer.SelectionEnd(); ++index) {
            // Right-to-left letters put a later caret on the left.
            Rect line = CaretAt(index);
            while (index < buffer.SelectionEnd() && CaretAt(index + 1).min.y == line.min.y) {
                const float x = CaretAt(++index).max.x;
                line.min.x = std::min(line.min.x, x);
                line.max.x = std::max(line.max.x, x);
            }
            Node& highlight = highlights->AddChild();
            highlight.Add<Image>(Image::Solid()).color = options.selectionColor;
            highlight.Get<Image>()->fit = Image::Fit::Stretch;
            SetRect(highlight, line);
        }
    }
};

TextField::TextField(Options options) : state(std::make_unique<State>(State{*this, std::move(options)})) {}

// Defined here because destroying the state needs the complete type.
TextField::~TextField() = default;

void TextField::Build()
{
    state->buffer.limit = state->options.limit;
    state->buffer.multiline = state->options.multiline;
    state->viewport = GetNode().AddChild();
    state->viewport->Stretch(state->options.padding);
    state->viewport->clips = true;
    state->page = state->viewport->AddChild();
    state->page->Stretch();
    state->highlights = state->page->AddChild();
    state->letters = state->AddText(*state->page, {});
    state->letters->minScale = 1;
    // Sits in the viewport, not on the page, so it does not slide with the letters.
    state->placeholder = state->AddText(*state->viewport, state->options.placeholder);
    state->placeholder->SetAlpha(PLACEHOLDER_ALPHA);
    state->caret = state->page->AddChild();
    auto& bar = state->caret->Add<Image>(Image::Solid());
    bar.color = state->options.style.fill;
    bar.fit = Image::Fit::Stretch;
    state->caret->SetActive(false);
}

const std::string& TextField::GetText() const
{
    return state->text;
}

// Goes through the buffer's Insert, so the limit and the filtering apply, and the caret ends up
// behind the text. Unlike Insert below, it does not raise onChanged.
void TextField::SetText(std::string_view value)
{
    state->buffer.SelectAll();
    state->buffer.Insert(value);
    state->Show();
}

void TextField::Insert(std::string_view typed)
{
    state->Receive({.type = platform::EventType::Text, .text = std::string(typed)});
}

void TextField::SetLimit(int characters)
{
    // A text that is already longer stays whole; the limit only holds back what is added later.
    state->buffer.limit = characters;
}

void TextField::SetCompanions(Node& node)
{
    state->options.companions = node;
}

void TextField::SetPictures(std::u32string_view characters)
{
    state->pictures = characters;
    state->letters->markup = Markup::Emoji;
}

void TextField::Focus()
{
    if (IsFocused() || !IsActiveAndEnabled()) {
        return;
    }
    if (focused) {
        // The former field must let go first, because its Blur releases the keyboard and would
        // otherwise undo the capture below.
        focused->Blur();
    }
    focused = this;
    InputQueue::CaptureKeyboard(this, [this](const platform::Event& event) { state->Receive(event); });
    state->Show();
}

void TextField::Blur()
{
    if (IsFocused()) {
        // Cleared before Show and the event, so the caret is hidden and a second Blur from a
        // listener does nothing.
        focused = nullptr;
        InputQueue::ReleaseKeyboard();
        state->Show();
        onEditingEnded.Raise();
    }
}

bool TextField::IsFocused() const
{
    return focused == this;
}

void TextField::OnPointerDown()
{
    state->buffer.MoveCaret(state->IndexUnderPointer(), false);
    // Also keeps Update from taking this same press for one outside the field.
    state->selecting = true;
    Focus();
    // Focus returns early when the field already has the keyboard, so the moved caret has to be
    // shown here.
    state->Show();
    EventTrigger::OnPointerDown();
}

void TextField::Update()
{
    if (!IsFocused()) {
        return;
    }
    state->selecting = state->selecting && Input::PointerIsHeld();
    if (state->selecting && state->IndexUnderPointer() != state->buffer.Caret()) {
        // Dragging moves the caret but leaves the anchor where the press was, which stretches the
        // selection.
        state->buffer.MoveCaret(state->IndexUnderPointer(), true);
        state->Show();
    }
    // Visible for the first half of each period, counted from the last call of Show.
    state->caret->alpha = std::fmod(Time::Now() - state->lastEdit, BLINK_PERIOD) < BLINK_PERIOD / 2 ? 1 : 0;
    // A press elsewhere ends the editing, unless it lands on something within the companions, such
    // as a button that should work while the field keeps its focus.
    if (Input::PointerWentDown() && !state->selecting) {
        const Node* catcher = CatcherAt(Input::PointerWorldPosition());
        if (!catcher || !state->options.companions || !catcher->IsWithin(*state->options.companions)) {
            Blur();
        }
    }
}

void TextField::OnDisabled()
{
    // A field that is switched off must not go on holding the keyboard.
    Blur();
}
