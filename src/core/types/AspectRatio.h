#pragma once

/// The classes of screen shape. `RATIO_2_2` stands for every other shape, tall phones included.
enum class AspectRatio {
    RATIO_9_16,
    RATIO_3_5,
    RATIO_3_4,
    RATIO_2_3,
    RATIO_5_8,
    RATIO_2_2,
};
