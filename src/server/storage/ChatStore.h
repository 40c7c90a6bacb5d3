#pragma once

#include "online/packets/ChatMessageType.h"
#include "server/storage/Connection.h"

namespace server {

struct MessageRecord {
    Id id = 0;
    std::string authorUserId;
    std::string authorNickname;
    Backend::DataStructures::ChatMessageType type{};
    std::string text;
    Time sentAt;

    auto Columns() { return std::tie(id, authorUserId, authorNickname, type, text, sentAt); }
};

struct ChatStore {
    void Add(Id teamId, Id authorId, Backend::DataStructures::ChatMessageType type, std::string_view text, Time now);
    void KeepNewest(Id teamId, int count);
    /// Oldest first.
    std::vector<MessageRecord> History(Id teamId);

    /// Counts one more message in the player's window, which opens at a first message. Answers the new count.
    int CountTowardsRate(Id playerId, Time now, Duration window);

    Connection& db;
};

} // namespace server
