#pragma once

/// The dialog that opened a shop screen, and is shown again when the shopping is over.
enum class ShopOpenedFrom { NONE, OUT_OF_MOVES_DIALOG, MORE_LIVES_DIALOG, LEVEL_FAILED_DIALOG };
