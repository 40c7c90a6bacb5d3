/*
 * Keeps the shop's fixed catalogue in a compile-time table and answers lookups in it by type or by
 * store id. Both `FindProduct` overloads go through `FindBy`, which scans the table and returns a
 * pointer into it. Such a pointer stays valid for the whole run and is not the caller's to free.
 * Nothing here changes at run time, so the calls can come in any order.
 */
#include "online/shop/ShopProducts.h"

#include <algorithm>

namespace {

using enum ShopItemType;
using Kind = ShopProductKind;

// Gives every booster and every user power the same count, and leaves `lives` at 0. Pack(200, 2,
// 2, 1) is 200 coins, 2 of each, 2 hours of infinite lives and 1 hour of timed powers.
constexpr ShopGoods Pack(int coins, int each, int infiniteLivesHours, int timedPowersHours)
{
    ShopGoods goods{.coins = coins, .infiniteLivesHours = infiniteLivesHours, .timedPowersHours = timedPowersHours};
    goods.boosters.fill(each);
    goods.userPowers.fill(each);
    return goods;
}

// Named because two rows share each of these: a change to SUPER_PACK reaches both PACK3 and
// PACK3_DISCOUNT, which differ in price but not in goods.
constexpr ShopGoods SUPER_PACK = Pack(1000, 5, 2, 4);
constexpr ShopGoods MEGA_PACK = Pack(2000, 8, 5, 10);
constexpr ShopGoods GIANT_PACK = Pack(4000, 15, 12, 24);
constexpr ShopGoods LEGEND_PACK = Pack(8000, 30, 30, 46);

// Counts go by position in the enums, so reordering an enum changes what the offers grant.
constexpr ShopGoods OFFER_1{.coins = 200, .boosters = {2, 2, 2}, .lives = 5};
constexpr ShopGoods OFFER_2{.coins = 300, .userPowers = {0, 6, 6, 0}};
constexpr ShopGoods OFFER_3{.coins = 150, .boosters = {0, 0, 5}, .userPowers = {5, 0, 0, 0}, .infiniteLivesHours = 2};
constexpr ShopGoods OFFER_4{.coins = 100, .userPowers = {3, 3, 3, 0}, .infiniteLivesHours = 1};

// The order is kept by hand. A row too many fails to compile, but a missing one leaves a default
// entry at the end.
constexpr std::array<ShopProduct, SHOP_ITEM_TYPE_COUNT> PRODUCTS{{
    {PACK1, Kind::PACK, "pack1", "2.49 USD", Pack(200, 2, 2, 1), "Starter Pack"},
    {PACK2, Kind::PACK, "pack2", "8.99 USD", Pack(500, 2, 0, 2), "Tumblix Pack"},
    {PACK3, Kind::PACK, "pack3", "15.99 USD", SUPER_PACK, "Super Pack"},
    {PACK4, Kind::PACK, "pack4", "32.99 USD", MEGA_PACK, "Mega Pack"},
    {PACK5, Kind::PACK, "pack5", "64.99 USD", GIANT_PACK, "Giant Pack"},
    {PACK6, Kind::PACK, "pack6", "99.99 USD", LEGEND_PACK, "Legend Pack"},
    {COINS1, Kind::COINS, "coins1", "2.49 USD", {.coins = 150}},
    {COINS2, Kind::COINS, "coins2", "6.49 USD", {.coins = 500}},
    {COINS3, Kind::COINS, "coins3", "12.99 USD", {.coins = 1000}},
    {COINS4, Kind::COINS, "coins4", "25.99 USD", {.coins = 2000}},
    {COINS5, Kind::COINS, "coins5", "49.99 USD", {.coins = 4000}},
    {COINS6, Kind::COINS, "coins6", "94.99 USD", {.coins = 8000}},
    {EXTRA_OFFER_1, Kind::EXTRA_OFFER, "extraoffer1", "3.99 USD", OFFER_1},
    {EXTRA_OFFER_2, Kind::EXTRA_OFFER, "extraoffer2", "5.99 USD", OFFER_2},
    {EXTRA_OFFER_3, Kind::EXTRA_OFFER, "extraoffer3", "2.99 USD", OFFER_3},
    // The stores know it by this id, although it breaks the pattern.
    {EXTRA_OFFER_4, Kind::EXTRA_OFFER, "extrapack4", "5.99 USD", OFFER_4},
    {PIGGY_BANK, Kind::PIGGY_BANK, "piggybank", "4.99 USD", {.coins = 450}},
    {PACK3_DISCOUNT, Kind::DISCOUNTED_PACK, "pack3discount", "12.79 USD", SUPER_PACK},
    {PACK4_DISCOUNT, Kind::DISCOUNTED_PACK, "pack4discount", "24.79 USD", MEGA_PACK},
    {PACK5_DISCOUNT, Kind::DISCOUNTED_PACK, "pack5discount", "45.49 USD", GIANT_PACK},
    {PACK6_DISCOUNT, Kind::DISCOUNTED_PACK, "pack6discount", "59.99 USD", LEGEND_PACK},
}};

template <class Key>
const ShopProduct* FindBy(Key ShopProduct::*field, Key key)
{
    // The first match wins, so a repeated type or id would hide the later row.
    const auto found = std::ranges::find(PRODUCTS, key, field);
    return found == PRODUCTS.end() ? nullptr : &*found;
}

} // namespace

std::span<const ShopProduct> ShopProducts()
{
    return PRODUCTS;
}

const ShopProduct* FindProduct(ShopItemType type)
{
    return FindBy(&ShopProduct::type, type);
}

const ShopProduct* FindProduct(std::string_view id)
{
    return FindBy(&ShopProduct::id, id);
}
