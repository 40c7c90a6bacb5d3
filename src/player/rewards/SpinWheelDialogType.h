/*
 * Tells the reward draw whether the wheel must also offer moves.
 */
#pragma once

enum class SpinWheelDialogType { DAILY, OUT_OF_MOVES };
