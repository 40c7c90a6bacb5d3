#pragma once

#include "core/app/ApplicationManager.h"
#include "player/PlayerData.h"
#include "support/Online.h"

/// What the server would restore to the running game's device. Asking replaces the token, so the game gets the new one.
inline Backend::DataStructures::PlayerSyncValues ValuesOnServer(const TestServer& server)
{
    using namespace Backend::ServerInfo;
    const std::string device = ApplicationManager::DEVICE_UUID;
    TestPlayer twin{server};
    const auto offer = twin.Post(API_REGISTRATION, {.currentLevel = 1, .deviceID = device});
    const auto sync = twin.Post(API_FULL_DEVICE_SYNC, {.syncUUID = offer.syncUUID, .deviceID = device});
    PlayerData::Instance->SetAccessToken(sync.accessToken.value().token.Str());
    return sync.playerSyncValues.value();
}
