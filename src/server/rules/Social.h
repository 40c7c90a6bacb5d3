#pragma once

#include "server/rules/Call.h"

namespace server {

wire::FacebookCredentialsResponse SocialLogin(Call& call, const wire::FacebookCredentials& request);
wire::DataPacket SocialLogout(Call& call, const wire::DataPacket& request);
wire::FullSyncResponse SyncSocial(Call& call, const wire::FullSyncRequest& request);
wire::FacebookCredentialsList Friends(Call& call);
wire::StandInLoginResponse StandInLogin(Call& call, const wire::StandInLoginRequest& request);

/// The PNG file of the user that the path names, if they have one.
std::optional<std::string> ProfilePicture(Call& call);

} // namespace server
