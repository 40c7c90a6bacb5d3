/*
 * Declares three request handlers that each take a Call and return a wire answer.
 */
#pragma once

#include "server/rules/Call.h"

namespace server {

wire::DataPacket RecordWins(Call& call, const wire::LevelCompletedDataList& request);
wire::LevelScoreDataList LevelHighScores(Call& call);
wire::MovesInfo Moves(Call& call);

} // namespace server
