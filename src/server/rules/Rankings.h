/*
 * Declares the ranking requests, which take nothing but the Call they serve.
 */
#pragma once

#include "server/rules/Call.h"

namespace server {

wire::BackendUserList WorldTop(Call& call);
wire::BackendUserList CountryTop(Call& call);
wire::TeamList TopTeams(Call& call);
wire::PlayerInfoResponse PlayerInfo(Call& call);

} // namespace server
