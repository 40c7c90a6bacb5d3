#include "level/boosters/StockBadge.h"

#include "core/kit/Kit.h"
#include "engine/text/Text.h"

ui::Element StockBadge::Make()
{
    return kit::Badge(PLUS_SIGN).Size(70).Name("Stock").With<StockBadge>().Pin({1, 0}, {-20, 24});
}

void StockBadge::SetCount(int count)
{
    GetNode().GetInChildren<Text>()->SetText(count > 0 ? std::to_string(count) : PLUS_SIGN);
    kit::SetTone(GetNode(), count > 0 ? Tone::Red : Tone::Green);
}
