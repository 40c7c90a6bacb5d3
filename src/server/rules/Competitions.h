#pragma once

#include "server/rules/Call.h"

namespace server {

wire::StarClashGroupUsers StarClashGroup(Call& call);
wire::FriendlyFunGroupUsers FriendlyFunGroup(Call& call);
wire::HeavenTrialGroupUsers HeavenTrialGroup(Call& call);
wire::TeamChestMembers TeamChest(Call& call);
wire::JoinHeavenTrialResponse JoinHeavenTrial(Call& call, const wire::JoinHeavenTrialRequest& request);
wire::DataPacket ClaimReward(Call& call, const wire::ClaimRewardRequest& request);

wire::JoinHeavenTrialResponse SeasonView(const Call& call, const Round& season);

} // namespace server
