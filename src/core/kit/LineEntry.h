#pragma once

#include "engine/ui/Element.h"

class TextField;

namespace kit {

/// Stands in for a phone's on-screen keyboard: one line of text over keys for the emoji, which a desktop keyboard
/// lacks. Enter and its button finish it; Escape and a tap elsewhere cancel it.
class LineEntry : public Component {
public:
    static constexpr float HEIGHT = 440;

    /// As wide as the screen, and closed. Emoji N has the picture "emoji/N". `Bind` finds its `LineEntry`.
    static ui::Element Element(int limit, std::u32string_view emoji);

    LineEntry(int limit, std::u32string_view emoji) : limit(limit), emoji(emoji) {}

    /// With the text. It has closed by then.
    Event<const std::string&> onDone;

    void Open(std::string_view text = {});

private:
    void Build() override;
    ui::Element Key(int index);
    void Finish();

    int limit;
    std::u32string emoji;
    Ref<Node> sheet;
    Ref<TextField> field;
};

} // namespace kit
