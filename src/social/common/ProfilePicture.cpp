#include "social/common/ProfilePicture.h"

#include "core/assets/GlobalAssets.h"
#include "online/facebook/FacebookAPI.h"

ui::Element ProfilePicture::Element(float size)
{
    return kit::Avatar(GlobalAssets::defaultFBProfilePicture, size).Name("Picture").Do([](Node& node) {
        node.Add<ProfilePicture>().image = node.GetInChildren<Image>();
    });
}

void ProfilePicture::Show(const Wire::BackendUser& user)
{
    image->sprite = GlobalAssets::defaultFBProfilePicture;
    awaitedUserID = user.hasProfilePicture ? user.userID.Str() : "";
    if (!awaitedUserID.empty()) {
        // Only the first to ask for a picture is called back, so everybody watches the cache instead.
        Backend::FacebookAPI::GetProfilePicture(awaitedUserID, [](const Sprite&) {});
        Update();
    }
}

void ProfilePicture::Update()
{
    if (!awaitedUserID.empty() && Backend::FacebookAPI::IsProfilePictureCached(awaitedUserID)) {
        image->sprite = Backend::FacebookAPI::GetProfilePictureCached(std::exchange(awaitedUserID, {}));
    }
}
