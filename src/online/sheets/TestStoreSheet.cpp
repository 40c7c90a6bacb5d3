/*
 * Lays out the question for one product of the test store. The product's id leads to the catalogue
 * entry, whose kind and type give a name and a picture, while the price text comes from the
 * store's own product.
 */
#include "online/sheets/TestStoreSheet.h"

#include "online/shop/ShopProducts.h"

namespace {

struct Listing {
    std::string name;
    std::string picture;
};

/// Which of a run of like products this is, from 1.
int NumberOf(const ShopProduct& product, ShopItemType first)
{
    // Needs the types of a run to be consecutive: the first gives 1, the one after it 2. A type
    // inserted in the middle would shift the picture numbers behind it.
    return static_cast<int>(product.type) - static_cast<int>(first) + 1;
}

Listing ListingOf(const ShopProduct& product)
{
    using enum ShopItemType;
    switch (product.kind) {
    case ShopProductKind::PACK:
        return {std::string(product.title), fmt::format("pictures/pack_{}", NumberOf(product, PACK1))};
    case ShopProductKind::COINS:
        return {fmt::format("{} Coins", product.goods.coins), fmt::format("icons/coins_{}", NumberOf(product, COINS1))};
    case ShopProductKind::EXTRA_OFFER:
        return {"Special Offer", fmt::format("pictures/offer_{}", NumberOf(product, EXTRA_OFFER_1))};
    case ShopProductKind::DISCOUNTED_PACK:
        // Shows a discounted pack as the pack it stands for. PACK3_DISCOUNT has number 1, so the
        // index is that of PACK3; the next discount leads to the pack after it. This needs the
        // catalogue in the order of the types, and both runs in the same order.
        return ListingOf(ShopProducts()[static_cast<std::size_t>(PACK3) + NumberOf(product, PACK3_DISCOUNT) - 1]);
    // Leaves the switch for the return below. With no default case, a compiler can warn about a
    // kind that is not handled.
    case ShopProductKind::PIGGY_BANK: break;
    }
    return {"Piggy Bank", "pictures/piggy"};
}

} // namespace

ui::Element TestStoreSheet::Layout()
{
    // The id must be in the catalogue, since the result is dereferenced without a test.
    const Listing listing = ListingOf(*FindProduct(product.id));
    return Window("Test Store", {
                                    kit::Inset({
                                        ui::Picture(listing.picture).Height(280),
                                        kit::Heading(listing.name),
                                        kit::Pill(product.priceText, Tone::Blue),
                                    }),
                                    kit::Paragraph("This is a test purchase.\nYou will not be charged."),
                                    Choices("Buy"),
                                });
}
