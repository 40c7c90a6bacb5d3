#pragma once

#include "core/types/BoosterType.h"
#include "core/types/ShopItemType.h"
#include "core/types/UserPowerType.h"

#include <array>
#include <span>
#include <string_view>

/// What a product grants.
struct ShopGoods {
    int coins = 0;
    /// By `BoosterType`.
    std::array<int, BOOSTER_TYPE_COUNT> boosters{};
    /// By `UserPowerType`.
    std::array<int, USER_POWER_TYPE_COUNT> userPowers{};
    int lives = 0;
    int infiniteLivesHours = 0;
    /// Of both timed powers.
    int timedPowersHours = 0;
};

enum class ShopProductKind { PACK, COINS, EXTRA_OFFER, PIGGY_BANK, DISCOUNTED_PACK };

struct ShopProduct {
    ShopItemType type;
    ShopProductKind kind;
    /// As the store knows it.
    std::string_view id;
    /// Shown until the store has given its own.
    std::string_view defaultPrice;
    /// The piggy bank's coins are its largest tier's; the purchase pays the player's own tier.
    ShopGoods goods;
    std::string_view title = "Pack";
};

/// All of them, in the order of `ShopItemType`.
std::span<const ShopProduct> ShopProducts();
/// Null for a type or id that is none.
const ShopProduct* FindProduct(ShopItemType type);
const ShopProduct* FindProduct(std::string_view id);
