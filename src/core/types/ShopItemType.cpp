/*
 * Finds a product's name by using its enumerator as the index into a table.
 */
#include "core/types/ShopItemType.h"

#include <iterator>

namespace {

constexpr const char* NAMES[] = {
    "PACK1",          "PACK2",          "PACK3",          "PACK4",         "PACK5",      "PACK6",
    "COINS1",         "COINS2",         "COINS3",         "COINS4",        "COINS5",     "COINS6",
    "EXTRA_OFFER_1",  "EXTRA_OFFER_2",  "EXTRA_OFFER_3",  "EXTRA_OFFER_4", "PIGGY_BANK", "PACK3_DISCOUNT",
    "PACK4_DISCOUNT", "PACK5_DISCOUNT", "PACK6_DISCOUNT",
};
// Catches a product added without a name, though not two names in the wrong order.
static_assert(std::size(NAMES) == SHOP_ITEM_TYPE_COUNT);

} // namespace

const char* NameOf(ShopItemType type)
{
    // As an unsigned number, -1 becomes the largest index and fails the same test as 21.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "";
}
