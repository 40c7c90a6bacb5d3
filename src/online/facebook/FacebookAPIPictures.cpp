/*
 * Fetches profile pictures from the picture host and keeps the decoded sprites in a per-run cache
 * keyed by lower-cased user id. A request is answered from the cache, dropped while the same id is
 * being fetched, or sent out; the reply is decoded, cached and passed to the caller. Failed
 * transfers and unusable bytes share one error path.
 */
#include "core/files/FileUtils.h"
#include "core/util/Log.h"
#include "engine/base/Utf8.h"
#include "online/backend/Transport.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "platform/Image.h"
#include "player/PlayerData.h"

namespace Backend::FacebookAPI {

namespace {

constexpr int MAX_PICTURE_SIDE = 1024;

/// By user id in lower case.
PerRun<std::map<std::string, Sprite>> cachedProfilePictures;
// Ids with a request under way, spelled as the caller gave them. Success and failure both erase
// the id, so a later call can try again.
PerRun<std::set<std::string>> picturesFetching;

/// No picture when the bytes hold none that is fit to keep.
Sprite AdoptPicture(const std::string& userID, const std::string& bytes)
{
    const auto image = platform::DecodeImage(bytes, MAX_PICTURE_SIDE);
    if (!image) {
        return {};
    }
    // Comes after the decode, so bytes that yield no image are not saved for the local player.
    if (userID == PlayerData::Instance->GetCachedUserID()) {
        FileUtils::SaveMyProfilePicture(bytes);
    }
    CacheProfilePicture(userID, Sprite::FromImage(*image));
    return GetProfilePictureCached(userID);
}

} // namespace

void GetProfilePicture(const std::string& userID, std::function<void(Sprite)> onSuccess,
                       std::function<void(const std::string&)> onError)
{
    if (IsProfilePictureCached(userID)) {
        onSuccess(GetProfilePictureCached(userID));
        return;
    }
    // The insertion fails for an id already in flight; neither callback of this later call runs.
    if (!picturesFetching->insert(userID).second) {
        return;
    }
    const auto fail = [userID, onError](const std::string& error) {
        picturesFetching->erase(userID);
        Logs::Debug("ERROR WHILE DOWNLOADING FILE: {}", error);
        if (onError) {
            onError(error);
        }
    };
    const auto receive = [userID, onSuccess, fail](const std::string& bytes) {
        picturesFetching->erase(userID);
        if (const Sprite picture = AdoptPicture(userID, bytes)) {
            onSuccess(picture);
        } else {
            fail("Error while downloading profile picture: OK The file is damaged or too large");
        }
    };
    const std::string& host = platform::Current().settings.backend.pictureHost;
    API::GetPicture(host + ServerInfo::PROFILE_PICTURE.PathWith(userID), receive, fail);
}

bool IsProfilePictureCached(const std::string& userID)
{
    return cachedProfilePictures->contains(utf8::ToLower(userID));
}

bool IsLocalPlayerPictureCached()
{
    return IsProfilePictureCached(PlayerData::Instance->GetCachedUserID());
}

Sprite GetProfilePictureCached(const std::string& userID)
{
    const auto found = cachedProfilePictures->find(utf8::ToLower(userID));
    return found == cachedProfilePictures->end() ? Sprite() : found->second;
}

void CacheProfilePicture(const std::string& userID, Sprite sprite)
{
    // An existing entry is left alone, so the first picture stays until it is forgotten.
    cachedProfilePictures->try_emplace(utf8::ToLower(userID), std::move(sprite));
}

void ForgetProfilePicturesExcept(const std::string& userID)
{
    // Keys are in lower case, so the kept id must be lowered too or its entry would go as well.
    std::erase_if(*cachedProfilePictures,
                  [kept = utf8::ToLower(userID)](const auto& entry) { return entry.first != kept; });
}

} // namespace Backend::FacebookAPI
