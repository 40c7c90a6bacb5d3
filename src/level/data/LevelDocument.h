#pragma once

#include "level/data/LevelData.h"

// The parts of a tile map that the game reads.

struct JSONObject {
    /// Of its bottom left corner, in pixels.
    int x = 0;
    int y = 0;
    std::string type;
    std::vector<JSONProperty> properties;
};

struct JSONLayer {
    std::vector<JSONObject> objects;
    std::vector<JSONProperty> properties;
};

struct JSONLevel {
    std::vector<JSONLayer> layers;
    int width = 0;
    int height = 0;
    int tileheight = 0;
    int tilewidth = 0;

    /// Absent members keep their defaults, and only the first layer is read. Throws when it is no such document.
    static JSONLevel Parse(std::string_view document);
};
