#pragma once

#include "server/Log.h"
#include "server/config/Config.h"
#include "server/net/Http.h"
#include "server/rules/Rounds.h"
#include "server/storage/Database.h"

namespace server {

/// The server without its network: takes a request to its rule on the database's threads, and logs the outcome.
class Dispatcher {
public:
    Dispatcher(Config config, Clock clock, Log log);

    /// Returns at once. A write is answered only when it is on disk.
    void Handle(HttpRequest request, Respond respond);

    /// Answers the requests under way; later ones are refused.
    void Stop() { database.Stop(); }

private:
    struct Exchange;

    void Submit(const std::shared_ptr<Exchange>& exchange);
    void SettleAndResubmit(const std::shared_ptr<Exchange>& exchange);
    HttpReply Answer(Exchange& exchange, Store& store, Time now) const;
    HttpReply AnswerAsCaller(Exchange& exchange, Store& store, Time now) const;
    void MarkSeenAndFinish(const std::shared_ptr<Exchange>& exchange, HttpReply reply);
    HttpReply ReplyToFailure(const Exchange& exchange, std::exception_ptr failure) const;
    void Finish(const Exchange& exchange, HttpReply reply) const;

    const Config config;
    const Clock clock;
    const Log log;
    SettlementWatch settlement;
    Database database;
};

} // namespace server
