#pragma once

#include "engine/draw/Sprite.h"

// TODO: a stand-in until this is built.
namespace Backend::FacebookAPI {
inline void Initialize() {}
inline void InitializeSDK() {}
inline void LogAppLaunched() {}
inline void OnSyncFailed() {}
inline void OnApplicationCameBack(bool /*pause*/) {}
inline bool IsLoggedIn()
{
    return false;
}
inline void CacheProfilePicture(const std::string& /*userID*/, Sprite) {}
/// Empties the picture cache but for this user, whose id may be in any case.
inline void ForgetProfilePicturesExcept(const std::string& /*userID*/) {}
} // namespace Backend::FacebookAPI
