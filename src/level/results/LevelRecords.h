#pragma once

struct LevelEndedData;

/// What is remembered of the attempts at a level, and reported once it has been won.
namespace LevelRecords {

void OnLevelAttemptFinished(bool win, int movesUsed);
/// Stores the level's record, sends every record that the backend has not accepted yet, and starts the counts afresh.
void Settle(const LevelEndedData& result);

} // namespace LevelRecords
