#pragma once

#include <string_view>

namespace platform {

/// The settings file as the first run writes it, and the one place where the defaults are stated.
inline constexpr std::string_view DEFAULT_SETTINGS = R"(# Settings of Tumblix Crush.
# A key that is left out keeps its default. Delete this file to get all the defaults back.

[backend]
# The backend's HTTPS address, such as "https://play.example.com". The game is playable without one.
url = ""
# Where profile pictures are fetched from. Empty for the backend itself.
picture_host = ""
# A PEM file with the certificate authority to trust, relative to this file. Empty for the system's own store.
ca_file = ""

[links]
# Pages that the game opens in the browser.
terms_of_service = "https://tumblix.example/terms"
privacy_policy = "https://tumblix.example/privacy"
play_store = "https://tumblix.example/android"
app_store = "https://tumblix.example/apple"
website = "https://tumblix.example"
social_page = "https://tumblix.example/community"
# Shown to a player whose devices cannot be synced.
support_email = "support@tumblix.example"

[services]
# Ids and keys of the outside services. The local providers accept any.
package_id = "example.tumblix.crush"
ad_app_id = "local-app"
rewarded_ad_unit_id = "local-rewarded-video"
# Devices that a developer build registers for test ads.
ad_test_devices = []
attribution_key = ""
push_app_id = "local-push"

[remote_config]
# What the remote configuration answers.
daily_ads_limit = 2
shop_limited_offer_active = false
shop_limited_offer_id = 0
)";

} // namespace platform
