/*
 * Gives every request an empty success by default and registration a fixed user, so a test only
 * sets the replies it cares about before or after it connects.
 */
#include "support/CannedBackend.h"

#include "online/backend/API.h"

using namespace Backend::DataStructures;

CannedBackend::CannedBackend(Game& game) : game(game)
{
    DataPacket success;
    success.statusCode = Backend::StatusCode::SUCCESS;
    game.Host().TestHttp().Reply("", Backend::ToJson(success));
    Answer(Backend::ServerInfo::API_REGISTRATION,
           {.token = "canned", .user = BackendUser{.userID = OWN_USER_ID, .nickname = "Robin", .country = "Poland"}});
}

void CannedBackend::Connect()
{
    // Names under .invalid never resolve, so no real server can answer.
    game.Host().settings.backend.url = game.Host().settings.backend.pictureHost = "https://backend.invalid";
    Backend::API::ConnectNow();
    game.Until(Backend::API::IsConnectedToServer);
    game.Frames(3);
}
