#pragma once

/// The curves of `GlobalAssets` that the motion components can follow.
enum class EaseType {
    NORMAL,
    SPAWN,
    INSIDE_BOARD,
    DROP,
    DROP_HIGH,
    IN_OUT_BACK,
    IN_OUT_BACK_HIGH,
    IN_OUT_BACK_LIGHT,
    OBJECTIVE_ICON_MOVE,
    BLOCK_OBJECTIVE_ICON_MOVE,
    BOARD_ICON_MOVE,
    OUT_SINE,
    MOVES_COMBO_SPAWN,
};
