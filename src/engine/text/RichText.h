#pragma once

#include "engine/text/Text.h"

// Internal to the engine.

/// One character or inline picture, with what the tags around it say.
struct Letter {
    static constexpr int NO_SPRITE = -1;

    char32_t character = 0;
    /// Where it starts in the text, in characters, tags included.
    int index = 0;
    int sprite = NO_SPRITE;
    /// In place of the style's.
    std::optional<float> size;
    std::optional<Color> color;
    bool italic = false;
};

inline constexpr int EMOJI_COUNT = 16;
inline constexpr int MAX_TAG_SIZE = 500;

/// Takes any bytes at all, in time proportional to their number.
std::vector<Letter> ParseRichText(std::string_view text, Markup markup);
