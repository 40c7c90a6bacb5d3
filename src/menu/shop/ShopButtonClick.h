/*
 * Turns a product type into a plain function without arguments, ready to be used as a button's
 * action. The product is a template argument, so each constant is a pointer to its own function
 * and nothing has to be captured.
 */
#pragma once

#include "online/shop/ShopManager.h"

/// Actions for a button that always buys the same product, whatever is on offer.
namespace ShopButtonClick {

template <ShopItemType PRODUCT>
void Buy()
{
    // The manager is looked up at the tap, so the constants can exist before it does.
    ShopManager::Instance->BuyItem(PRODUCT);
}

inline constexpr auto BuyPack1 = Buy<ShopItemType::PACK1>;
inline constexpr auto BuyPack2 = Buy<ShopItemType::PACK2>;
inline constexpr auto BuyPack3 = Buy<ShopItemType::PACK3>;
inline constexpr auto BuyPack4 = Buy<ShopItemType::PACK4>;
inline constexpr auto BuyPack5 = Buy<ShopItemType::PACK5>;
inline constexpr auto BuyPack6 = Buy<ShopItemType::PACK6>;
inline constexpr auto BuyCoins1 = Buy<ShopItemType::COINS1>;
inline constexpr auto BuyCoins2 = Buy<ShopItemType::COINS2>;
inline constexpr auto BuyCoins3 = Buy<ShopItemType::COINS3>;
inline constexpr auto BuyCoins4 = Buy<ShopItemType::COINS4>;
inline constexpr auto BuyCoins5 = Buy<ShopItemType::COINS5>;
inline constexpr auto BuyCoins6 = Buy<ShopItemType::COINS6>;

} // namespace ShopButtonClick
