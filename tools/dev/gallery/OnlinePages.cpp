/*
 * Lists the gallery pages for the shop, rewarded videos, the ad test suite and Facebook, each of
 * which makes one call and then lets the game run on.
 */
#include "gallery/Gallery.h"
#include "online/ads/AdManager.h"
#include "online/facebook/FacebookAPI.h"
#include "online/shop/ShopManager.h"

namespace {

auto Opening(Action open, double seconds = 0.5)
{
    return [open, seconds](Game& game) {
        open();
        // The time passes after the call, so that what it opened can appear; the video gets 2.5
        // seconds instead of half a second.
        game.Advance(seconds);
    };
}

auto Buying(ShopItemType type)
{
    return Opening([type] { ShopManager::Instance->BuyItem(type); });
}

const GalleryPages PAGES{
    {"TestStoreSheet", Buying(ShopItemType::PACK4_DISCOUNT)},
    {"TestStoreSheet-coins", Buying(ShopItemType::COINS3)},
    {"VideoSheet", Opening([] { AdManager::Instance->ShowRewardedVideo(); }, 2.5)},
    {"AdStatusSheet", Opening([] { AdManager::Instance->ShowTestSuite(); })},
    {"TestAccountSheet", Opening(Backend::FacebookAPI::LoginToFacebookWebsite)},
    {"TestPostSheet", Opening(Backend::FacebookAPI::InviteFriends)},
    {"TestPostSheet-share", Opening(Backend::FacebookAPI::Share)},
};

} // namespace
