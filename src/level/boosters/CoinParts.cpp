/*
 * Builds the pieces that coin dialogs share: a button whose price the caller fills in later
 * through priceText, and a card with the coins as they are when it is built.
 */
#include "level/boosters/CoinParts.h"

#include "core/assets/GlobalAssets.h"
#include "core/kit/Kit.h"
#include "engine/text/Text.h"
#include "player/PlayerData.h"

ui::Element CoinParts::PriceButton(std::string words, Ref<Text>& priceText)
{
    const ui::Element button = kit::ButtonOf({
        kit::ButtonLabel(words),
        kit::Icon(GlobalAssets::UI_COINS, 84),
        kit::ButtonLabel("").Width(130).Name("Price").Bind(priceText),
    });
    // The label was made from the full words, so the spaces go only from the node's name: "Play
    // On" gives PlayOn.
    std::erase(words, ' ');
    return button.Name(std::move(words));
}

ui::Element CoinParts::Balance()
{
    const ui::Element coins = kit::Label(std::to_string(PlayerData::Instance->GetCoins()));
    return kit::Card({kit::Icon(GlobalAssets::UI_COINS, 76), coins}, Tone::Purple)
        .Padding({30, 14, 40, 28})
        .Gap(12)
        .Name("Balance")
        .Pin({0.5f, 1}, {0, 56});
}
