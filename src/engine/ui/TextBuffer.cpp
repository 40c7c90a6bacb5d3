/*
 * Edits text as whole code points, with the selection lying between `anchor` and `caret`. Both
 * stay within 0 and the length, and insertion and erasure alike go through Insert.
 */
#include "engine/ui/TextBuffer.h"

#include "engine/base/Utf8.h"

#include <algorithm>

std::string TextBuffer::Selection() const
{
    return utf8::Encode(characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextBuffer::MoveCaret(int index, bool extendsSelection)
{
    caret = std::clamp(index, 0, Length());
    if (!extendsSelection) {
        anchor = caret;
    }
}

void TextBuffer::SelectAll()
{
    anchor = 0;
    caret = Length();
}

void TextBuffer::Insert(std::string_view text)
{
    std::u32string added = utf8::Decode(text);
    std::ranges::replace(added, U'\t', U' ');
    if (!multiline) {
        std::ranges::replace(added, U'\n', U' ');
    }
    // Line breaks are spared here; a single-line buffer has already turned them into spaces.
    std::erase_if(added, [](char32_t character) { return character != U'\n' && utf8::IsControl(character); });

    const int start = SelectionStart();
    characters.erase(start, SelectionEnd() - start);
    // The selection is gone by now, so its room counts: with a limit of 5 and 2 of 5 characters
    // replaced, 2 new ones fit.
    if (limit > 0) {
        added = added.substr(0, std::max(limit - Length(), 0));
    }
    characters.insert(start, added);
    MoveCaret(start + static_cast<int>(added.size()), false);
}

void TextBuffer::EraseTowards(int index)
{
    if (!HasSelection()) {
        // Selects what is to go, so that inserting nothing removes it.
        MoveCaret(index, true);
    }
    Insert({});
}

int TextBuffer::Neighbour(int direction, bool byWord) const
{
    const auto startsWord = [this](int index) {
        return utf8::IsSpace(characters[index - 1]) && !utf8::IsSpace(characters[index]);
    };
    int index = caret + direction;
    // The bounds keep startsWord within the text. From the end of "ab cd" going left, this stops
    // at 3, before the "c".
    while (byWord && index > 0 && index < Length() && !startsWord(index)) {
        index += direction;
    }
    return std::clamp(index, 0, Length());
}
