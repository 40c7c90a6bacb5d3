#pragma once

#include <string>
#include <string_view>

/// Internal: the characters of a text field, with its caret and selection.
class TextBuffer {
public:
    /// In characters; 0 for none.
    int limit = 0;
    bool multiline = false;

    const std::u32string& Characters() const { return characters; }
    int Length() const { return static_cast<int>(characters.size()); }
    int Caret() const { return caret; }
    int SelectionStart() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::string Selection() const;

    void MoveCaret(int index, bool extendsSelection);
    void SelectAll();
    /// Replaces the selection with as much as the limit allows, leaving out control characters.
    void Insert(std::string_view text);
    /// Removes the selection, or else the characters between the caret and `index`.
    void EraseTowards(int index);
    /// The next place to the left (-1) or right (+1) of the caret, a character or a word away.
    int Neighbour(int direction, bool byWord) const;

private:
    std::u32string characters;
    int caret = 0;
    int anchor = 0;
};
