#pragma once

struct LevelEndedData;

/// What is remembered of the attempts at a level, and reported once it has been won.
namespace LevelRecords {

void OnLevelAttemptFinished(bool win, int movesUsed);
/// Stores the won level's record and starts the counts afresh. The level is unlocked already, so this comes as soon as
/// its result is final: a game that is left before it is continued must neither lose the record nor carry the counts
/// on to the next level.
void Settle(const LevelEndedData& result);
/// The final score and stars of the win whose record was stored last, once the bonus has been added.
void Amend(const LevelEndedData& result);
/// Sends every record that the backend has not accepted yet.
void SendWaiting();

} // namespace LevelRecords
