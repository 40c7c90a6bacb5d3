#pragma once

#include "server/rules/Call.h"

// Asking the team for lives, giving them and collecting them.
namespace server {

wire::BackendUser RequestHelp(Call& call);
wire::BackendUser SendHelp(Call& call, const wire::UserIDRequest& request);
wire::HelpRewardList ClaimLives(Call& call);

} // namespace server
