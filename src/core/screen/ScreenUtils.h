#pragma once

#include "engine/scene/Component.h"

/// The board's measures for this screen, fixed when the initial scene is created.
class ScreenUtils : public Component {
public:
    /// Width over height.
    static inline float ASPECT_RATIO = 0;
    /// A cell, in percent of the screen's width and of its height: a square in the world.
    static inline float BLOCK_X_SIZE = 0;
    static inline float BLOCK_Y_SIZE = 0;
    /// From the bottom.
    static inline float BOARD_CENTER_Y_PCT = 0;

    /// The side of a cell in world units.
    static float BlockSize();

private:
    void OnCreated() override;
};
