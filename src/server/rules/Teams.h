#pragma once

#include "server/rules/Call.h"

namespace server {

wire::Team CreateTeam(Call& call, const wire::Team& request);
wire::Team JoinTeam(Call& call, const wire::StringRequest& request);
wire::DataPacket LeaveTeam(Call& call, const wire::StringRequest& request);
wire::DataPacket KickFromTeam(Call& call, const wire::UserIDRequest& request);
wire::Team TeamInfo(Call& call, const wire::StringIntRequest& request);
wire::TeamList OpenTeams(Call& call, const wire::IntRequest& request);
wire::TeamList SearchTeams(Call& call, const wire::StringRequest& request);
wire::BackendUserList TeamMembers(Call& call);

/// Refuses a caller who is in no team.
Id OwnTeamId(const Call& call);

/// Refuses an id that is the caller's own or not that of a member of their team.
Player TeamMate(const Call& call, const wire::UserIDRequest& request);

} // namespace server
