#pragma once

#include "server/rules/Call.h"

namespace server {

wire::AccessToken Register(Call& call, const wire::BackendUser& request);
wire::LoginResponse Login(Call& call, const wire::Login& request);
wire::FullSyncResponse SyncDevice(Call& call, const wire::FullSyncRequest& request);
wire::DataPacket StoreSyncValues(Call& call, const wire::PlayerSyncValues& values);
wire::ChangeNicknameResponse ChangeNickname(Call& call, const wire::ChangeNicknameRequest& request);
wire::ChangeCountryResponse ChangeCountry(Call& call, const wire::ChangeCountryRequest& request);

/// A key with which the caller can fetch the source's progress, once and soon.
std::string IssueSyncKey(const Call& call, SyncPurpose purpose, Id sourceId);

/// The caller's stored progress, as both kinds of sync deliver it.
wire::FullSyncResponse FullSyncView(const Call& call);

} // namespace server
