/*
 * Counts the attempts and moves spent on the current level, turns them into a stored record when
 * its result is settled, and sends the stored records to the backend. The counts live in
 * PlayerData and the records in a file, so both outlast this code's calls. New records go to the
 * end of the list: Amend searches from there, and SendWaiting removes accepted ones from the
 * front.
 */
#include "level/results/LevelRecords.h"

#include "core/app/ApplicationManager.h"
#include "core/files/FileUtils.h"
#include "core/util/Log.h"
#include "level/LevelManager.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/backend/API.h"
#include "platform/Host.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace {

using namespace Backend::DataStructures;

// Compared for equality, so the event is logged at the 30th attempt and not again at the 31st.
constexpr int TOO_MANY_ATTEMPTS = 30;

LevelCompletedData RecordOf(const LevelEndedData& result)
{
    LevelCompletedData record;
    record.levelNumber = result.levelNumber;
    record.score = result.achievedScore;
    record.stars = result.achievedStars;
    // At least 1, because the next line divides by it. 60 moves over 4 attempts give an average of
    // 15.
    record.attempts = std::max(PlayerData::Instance->GetCurrentLevelAttempts(), 1);
    record.averageMoves = PlayerData::Instance->GetCurrentLevelUsedMoves() / record.attempts;
    return record;
}

void Store(const LevelCompletedData& record)
{
    LevelCompletedDataList records = FileUtils::GetLevelCompletionList();
    // Nothing is replaced: a level settled twice has two records.
    records.list.push_back(record);
    FileUtils::SaveLevelCompletionList(records);
}

} // namespace

void LevelRecords::OnLevelAttemptFinished(bool win, int movesUsed)
{
    PlayerData& player = *PlayerData::Instance;
    // Wins and losses count alike; `win` matters only to the event logged at the end.
    const int attempts = player.GetCurrentLevelAttempts() + 1;
    player.SetCurrentLevelAttempts(attempts);
    player.SetCurrentLevelUsedMoves(player.GetCurrentLevelUsedMoves() + movesUsed);
    if (attempts == TOO_MANY_ATTEMPTS) {
        MorvexFirebase::LogEvent("level_too_hard", "level_number", LevelManager::GetCurrentLevelNumber());
    }
    ApplicationManager::LogLevelEndEvent(win);
}

void LevelRecords::Settle(const LevelEndedData& result)
{
    // Comes before the counts are cleared, since RecordOf reads them.
    Store(RecordOf(result));
    PlayerData& player = *PlayerData::Instance;
    player.SetCurrentLevelUsedMoves(0);
    player.SetCurrentLevelAttempts(0);
    if (player.IsLevelRushActive()) {
        // A win takes a state of 2 to 3, anything else takes it back to 0.
        player.SetLevelRushState(result.levelCompleted ? player.GetLevelRushState() + 1 : 0);
    }
}

void LevelRecords::Amend(const LevelEndedData& result)
{
    LevelCompletedDataList records = FileUtils::GetLevelCompletionList();
    // Searched backwards, so that the newest record of the level is found if there are several.
    const auto last = std::ranges::find(records.list.rbegin(), records.list.rend(), result.levelNumber,
                                        &LevelCompletedData::levelNumber);
    // No record is left once it has been sent and accepted. Unchanged values spare the file a
    // write.
    if (last == records.list.rend() || (last->score == result.achievedScore && last->stars == result.achievedStars)) {
        return;
    }
    last->score = result.achievedScore;
    last->stars = result.achievedStars;
    FileUtils::SaveLevelCompletionList(records);
}

void LevelRecords::SendWaiting()
{
    LevelCompletedDataList records = FileUtils::GetLevelCompletionList();
    if (records.list.empty()) {
        return;
    }
    records.clientVersion = platform::Current().device->version;
    // The length is captured now, as the stored list may have grown when the reply comes.
    Backend::API::SendLevelCompletionList(records, [sent = records.list.size()](const DataPacket& reply) {
        Logs::Debug("Dostalem LevelCompletionListResponse: {}",
                    reply.statusCode.value_or(Backend::StatusCode::INVALID_DATA).value);
        if (reply.Succeeded()) {
            // Wins that came while this list was on its way are still to be sent.
            LevelCompletedDataList waiting = FileUtils::GetLevelCompletionList();
            // With 3 sent and 2 added since, the first 3 of 5 go and 2 remain. The minimum keeps
            // the range valid if the list has become shorter. After a failed reply nothing is
            // removed, and the next call sends it all again.
            waiting.list.erase(waiting.list.begin(), waiting.list.begin() + std::min(sent, waiting.list.size()));
            FileUtils::SaveLevelCompletionList(waiting);
        }
    });
}
