#pragma once

#include "server/storage/ChatStore.h"
#include "server/storage/HelpStore.h"
#include "server/storage/LevelStore.h"
#include "server/storage/PlayerStore.h"
#include "server/storage/RoundStore.h"
#include "server/storage/SocialStore.h"
#include "server/storage/SupportStore.h"
#include "server/storage/TeamStore.h"

namespace server {

/// All the stored data, as one connection sees it. The stores hold the SQL and decide nothing.
struct Store {
    explicit Store(Connection& db)
        : players{db}, social{db}, levels{db}, teams{db}, chat{db}, help{db}, rounds{db}, support{db}, db{db}
    {}

    std::size_t StatementsRun() const { return db.StatementsRun(); }

    PlayerStore players;
    SocialStore social;
    LevelStore levels;
    TeamStore teams;
    ChatStore chat;
    HelpStore help;
    RoundStore rounds;
    SupportStore support;

private:
    Connection& db;
};

} // namespace server
