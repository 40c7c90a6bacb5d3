#pragma once

/// The products of the store.
enum class ShopItemType {
    PACK1,
    PACK2,
    PACK3,
    PACK4,
    PACK5,
    PACK6,
    COINS1,
    COINS2,
    COINS3,
    COINS4,
    COINS5,
    COINS6,
    EXTRA_OFFER_1,
    EXTRA_OFFER_2,
    EXTRA_OFFER_3,
    EXTRA_OFFER_4,
    PIGGY_BANK,
    PACK3_DISCOUNT,
    PACK4_DISCOUNT,
    PACK5_DISCOUNT,
    PACK6_DISCOUNT,
};

inline constexpr int SHOP_ITEM_TYPE_COUNT = static_cast<int>(ShopItemType::PACK6_DISCOUNT) + 1;

/// The enumerator's name; empty for a value that is none.
const char* NameOf(ShopItemType type);
