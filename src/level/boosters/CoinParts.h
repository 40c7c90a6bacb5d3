#pragma once

#include "engine/ui/Element.h"

/// Parts of the dialogs that sell something for coins during a level, where the top bar is not there to show them.
namespace CoinParts {

/// Named like its words, without the spaces.
ui::Element PriceButton(std::string words, Ref<Text>& priceText);
/// The player's coins, pinned over a window.
ui::Element Balance();

} // namespace CoinParts
