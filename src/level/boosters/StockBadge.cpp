#include "level/boosters/StockBadge.h"

#include "core/kit/Kit.h"
#include "engine/text/Text.h"

ui::Element StockBadge::Make()
{
    return kit::Badge(PLUS_SIGN).Size(70).Name("Stock").With<StockBadge>().Pin({1, 0}, {-20, 24});
}

void StockBadge::SetCount(int count)
{
    Text& text = *GetNode().GetInChildren<Text>();
    text.SetText(count > 0 ? std::to_string(count) : PLUS_SIGN);
    // The font's plus is half the height of its digits.
    text.GetNode().SetScale(count > 0 ? 1 : 1.7f);
    kit::SetTone(GetNode(), count > 0 ? Tone::Red : Tone::Green);
}
