#pragma once

#include "engine/Core.h"
#include "engine/ui/Element.h"

/// The corner of a booster's or a power's button: how many the player has, or a plus when there are none.
class StockBadge : public Component {
public:
    static constexpr const char* PLUS_SIGN = "+";

    /// Pinned to its parent's corner. `Bind` finds the component.
    static ui::Element Make();

    void SetCount(int count);
};
