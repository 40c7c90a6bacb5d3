#pragma once

#include "server/rules/Call.h"

// Stored records as the caller is shown them.
namespace server {

bool HasPicture(const Call& call, const Player& player);
bool IsAskingForLives(const Call& call, const Player& player);

/// What anyone may know of a player.
wire::BackendUser UserView(const Call& call, const Player& player);

/// With their positions, from 1.
std::vector<wire::BackendUser> RankedUsers(const Call& call, const std::vector<Player>& players);
std::vector<wire::BackendUser> RankedUsers(const Call& call, const std::vector<Standing>& standings,
                                           int wire::BackendUser::*scoreField);

/// The caller's own record, with their request for lives and their trial.
wire::BackendUser OwnUserView(const Call& call);
/// The same, with the caller's running trial entry at hand.
wire::BackendUser OwnUserView(const Call& call, const std::optional<Entry>& trial);

wire::Team TeamView(const Call& call, const TeamRecord& team);
std::optional<wire::Team> OwnTeamView(const Call& call);
std::optional<wire::Team> OwnTeamView(const Call& call, const std::optional<TeamRecord>& team);
wire::TeamList RankedTeams(const Call& call, const std::vector<TeamRecord>& teams);

} // namespace server
