#pragma once

#include "server/storage/Connection.h"

#include <functional>

struct pg_conn;
struct pg_result;

namespace server {

/// A connection to a PostgreSQL database through libpq. After a lost connection, statements fail until `Reconnect`.
class PostgresConnection : public Connection {
public:
    /// The settings are libpq's connection string or URI. Throws with a message that says whether they are bad, the
    /// database is out of reach or it refused the login, and never holds the password.
    PostgresConnection(const std::string& settings, Mode mode);
    ~PostgresConnection() override;

    /// A prepared statement's run, as libpq takes it.
    struct Execution {
        const char* name;
        const char* sql; ///< To prepare it first, or null.
        int count;
        const unsigned* types;
        const char* const* values;
        const int* lengths;
        const int* formats;
    };

    Engine Kind() const override { return Engine::Postgresql; }
    void RunScript(const std::string& sql) override;
    void Begin(const std::string& script) override;
    void EndReading() override;
    Id NextTick() override;
    void Abandon() noexcept override;
    void Reconnect() override;

    /// Changes at every new session, which has forgotten the statements prepared in the last one.
    int Session() const { return session; }
    pg_conn* Handle() const { return connection; }
    /// Throws for a result that is not a success, and frees it.
    void Check(pg_result* result, std::string_view doing) const;
    /// Sends what waits to begin the transaction along with the statement. Answers the statement's result, which the
    /// caller frees, and throws for a failure.
    pg_result* Execute(const Execution& execution);
    /// Sends `execution` along with the next statement, in the same round trip. `done` takes its result, and then owns
    /// it; it is not called when the round trip fails, which the next statement reports.
    void SendWithNext(const Statement& statement, const Execution& execution, std::function<void(pg_result*)> done);
    /// Forgets what `statement` asked to send, if it is still to go.
    void Withdraw(const Statement& statement) noexcept;

protected:
    Statement& Prepare(std::string_view sql) override;

private:
    struct Early {
        const Statement* statement;
        Execution execution;
        std::function<void(pg_result*)> done;
    };

    void StartSession();
    pg_result* ExecuteInPipeline(const Execution& execution);
    /// Reads the answer to a command that was sent without waiting for it.
    void Collect() noexcept;

    const std::string settings;
    const Mode mode;
    pg_conn* connection = nullptr;
    int session = 0;
    /// Statements without parameters that go before the next one, in the same round trip.
    std::vector<std::string> ahead;
    /// Prepared statements that go after those, each with what takes its answer.
    std::vector<Early> early;
    bool unanswered = false;
    StatementCache statements;
};

/// "?" and "?N" as PostgreSQL writes them, "$1" and "$N", outside quotes.
std::string NumberedParameters(std::string_view sql);

/// The message with every form of the password in the connection settings blotted out.
std::string WithoutPassword(std::string message, const std::string& settings);

} // namespace server
