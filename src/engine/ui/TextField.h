#pragma once

#include "engine/input/EventTrigger.h"
#include "engine/text/Text.h"

/// Editable text in its node's rectangle, with a caret, a selection and the clipboard. A tap gives it the
/// keyboard, and Enter, Escape or a tap elsewhere takes it away. Its text is never parsed for tags.
class TextField : public EventTrigger {
public:
    struct Options {
        TextStyle style;
        std::string placeholder;
        /// In characters; 0 for none.
        int limit = 0;
        /// Wraps, and Enter starts a new line.
        bool multiline = false;
        Insets padding;
        Color selectionColor = Color::Hex(0x3399ff, 0.4f);
        /// Taps inside this node leave it the keyboard, for buttons that type into it.
        Ref<Node> companions;
    };

    explicit TextField(Options options);
    ~TextField() override;

    const std::string& GetText() const;
    /// Cuts it to the limit, and raises no event.
    void SetText(std::string_view value);
    /// Types over the selection.
    void Insert(std::string_view typed);
    void SetLimit(int characters);
    void SetCompanions(Node& node);
    /// Shows the character at index N as the picture "emoji/N", and likewise a tag for it that is typed out.
    void SetPictures(std::u32string_view characters);

    void Focus();
    void Blur();
    bool IsFocused() const;

    Event<> onChanged;
    /// Enter in a one-line field.
    Event<> onSubmitted;
    /// Escape.
    Event<> onCancelled;
    /// It lost the keyboard, in whatever way.
    Event<> onEditingEnded;

    void OnPointerDown() override;

private:
    struct State;

    void Build() override;
    void Update() override;
    void OnDisabled() override;

    std::unique_ptr<State> state;
};
