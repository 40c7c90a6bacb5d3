#pragma once

#include "server/Secrets.h"
#include "server/Time.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace server {

/// A row's key. The database counts from 1, so 0 stands for none and is stored as NULL where a column says so.
using Id = std::int64_t;

enum class Engine { Sqlite, Postgresql };

/// "sqlite" or "postgresql", as the settings name them.
std::optional<Engine> EngineNamed(std::string_view name);

/// Where the data is kept. docs/backend.md describes each setting.
struct StorageSettings {
    Engine engine = Engine::Sqlite;
    std::filesystem::path database = "tumblix.sqlite"; ///< SQLite's file.
    /// PostgreSQL's, as libpq reads it: "key=value ..." or a URI. Empty takes all from libpq's PG* variables.
    std::string connection;
    /// Threads for queries. SQLite's work in this process; PostgreSQL's mostly wait for the database, so it takes more.
    std::optional<int> readers;

    int Readers() const { return readers.value_or(engine == Engine::Sqlite ? 4 : 16); }
};

/// A failure that the database reported. Its code is the engine's, such as PostgreSQL's SQLSTATE.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, std::string code) : runtime_error(message), code(std::move(code)) {}

    /// Another transaction came between this one's reads and writes, or took a key that this one found free: the
    /// same work, run again, sees what the other did.
    bool IsConflict() const { return code == "40001" || code == "40P01" || code == "23505"; }
    /// A statement found the connection closed, so its transaction never ended and nothing of it was kept. A
    /// connection that the database closed while it was idle shows it this way at its next statement.
    bool IsLostConnection() const { return code == "08006"; }

    const std::string code;
};

/// An engine's prepared statement. Parameters are bound from left to right before the first step.
class Statement {
public:
    virtual ~Statement() = default;

    virtual void BindNumber(std::int64_t number) = 0;
    virtual void BindText(std::string_view text) = 0;
    virtual void BindBytes(std::string_view bytes) = 0;
    virtual void BindFlag(bool flag) = 0;

    /// Runs the statement at the first call. Answers whether there is a row to read.
    virtual bool Step() = 0;
    /// Of the current row. NULL reads as 0 or as empty.
    virtual std::int64_t Number(int column) = 0;
    virtual std::string Text(int column) = 0;
    /// How many rows the statement changed.
    virtual int Changes() = 0;
    /// Ready to bind and run again.
    virtual void Reset() noexcept = 0;
    /// Sends the statement along with the next one that runs on the connection, where the engine can, so that neither
    /// waits for the other's answer. Its rows are read as usual once that one has run.
    virtual void SendWithNext() {}
};

/// Prepared statements by their text. The cache owns its keys, so that a text built at run time is as safe as a
/// literal.
class StatementCache {
public:
    /// The statement for this text, made by `make` the first time it is asked for.
    template <typename Make>
    Statement& Find(std::string_view sql, Make&& make)
    {
        auto found = statements.find(sql);
        if (found == statements.end()) {
            found = statements.emplace(std::string{sql}, make()).first;
        }
        return *found->second;
    }

    std::size_t Size() const { return statements.size(); }
    void Clear() { statements.clear(); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, std::unique_ptr<Statement>, TextHash, std::equal_to<>> statements;
};

/// One use of a prepared statement. Parameters are bound, and columns read, from left to right.
class Query {
public:
    explicit Query(Statement& statement) : statement(statement) {}
    ~Query() { statement.Reset(); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void SendWithNext() { statement.SendWithNext(); }

    bool NextRow()
    {
        column = 0;
        return statement.Step();
    }

    template <class Value>
    void Bind(const Value& value)
    {
        if constexpr (std::is_same_v<Value, bool>) {
            statement.BindFlag(value);
        } else if constexpr (std::is_enum_v<Value> || std::is_integral_v<Value>) {
            statement.BindNumber(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<Value, Time>) {
            statement.BindNumber(value.time_since_epoch().count());
        } else if constexpr (std::is_same_v<Value, Digest>) {
            statement.BindBytes(value.bytes);
        } else {
            statement.BindText(std::string_view{value});
        }
    }

    /// Passes over columns that the caller knows already.
    template <class Value>
    void Skip()
    {
        if constexpr (requires(Value value) { value.Columns(); }) {
            std::apply([&](auto&... columns) { (Skip<std::remove_cvref_t<decltype(columns)>>(), ...); },
                       Value{}.Columns());
        } else {
            ++column;
        }
    }

    /// A record lists its columns in `Columns`.
    template <class Value>
    void Read(Value& value)
    {
        if constexpr (requires { value.Columns(); }) {
            std::apply([&](auto&... columns) { (Read(columns), ...); }, value.Columns());
        } else if constexpr (std::is_same_v<Value, std::string>) {
            value = statement.Text(column++);
        } else if constexpr (std::is_same_v<Value, Time>) {
            value = Time{Duration{statement.Number(column++)}};
        } else {
            value = static_cast<Value>(statement.Number(column++));
        }
    }

private:
    Statement& statement;
    int column = 0;
};

/// A connection for one thread, to either engine. It prepares each statement once, and knows it again by its text,
/// which must therefore be a literal or a static. Every failure throws.
///
/// The stores' SQL is written so that both engines take it: `?` or `?N` for the parameters, `ON CONFLICT` with its
/// columns named, `RETURNING id` for a new row's key, TRUE and FALSE for the flags. The schema keeps what differs.
class Connection {
public:
    enum class Mode { Read, Write };

    virtual ~Connection() = default;

    virtual Engine Kind() const = 0;

    /// Several statements without parameters.
    virtual void RunScript(const std::string& sql) = 0;

    /// Starts a transaction with a script like `RunScript`'s. An engine may send it along with the next statement,
    /// which then reports its failure.
    virtual void Begin(const std::string& script) { RunScript(script); }
    /// Ends a transaction that changed nothing. An engine may go on before the database answers, as there is nothing
    /// left that could fail to be kept.
    virtual void EndReading() { Run("COMMIT"); }

    /// How many statements have run on it, BEGIN and COMMIT aside.
    std::size_t StatementsRun() const { return statementsRun; }

    /// Answers how many rows changed.
    template <class... Parameters>
    int Run(std::string_view sql, const Parameters&... parameters)
    {
        Statement& statement = Use(sql);
        Query query{statement};
        (query.Bind(parameters), ...);
        query.NextRow();
        return statement.Changes();
    }

    /// For an INSERT that ends with "RETURNING id".
    template <class... Parameters>
    Id Insert(std::string_view sql, const Parameters&... parameters)
    {
        return First<Id>(sql, parameters...).value();
    }

    template <class Row, class... Parameters>
    std::vector<Row> All(std::string_view sql, const Parameters&... parameters)
    {
        std::vector<Row> rows;
        EachRow(
            sql, [&](Query& query) { query.Read(rows.emplace_back()); }, parameters...);
        return rows;
    }

    /// Hands each row to `read`, for rows that are not all read alike.
    template <class Read, class... Parameters>
    void EachRow(std::string_view sql, Read&& read, const Parameters&... parameters)
    {
        Query query{Use(sql)};
        (query.Bind(parameters), ...);
        while (query.NextRow()) {
            read(query);
        }
    }

    /// `First` of `early`, whose one parameter is `key`, and `All` of `sql`, in one round trip where the engine can:
    /// `sql` must not need what `early` finds.
    template <class EarlyRow, class Row, class Key, class... Parameters>
    std::pair<std::optional<EarlyRow>, std::vector<Row>>
    FirstAlongWithAll(std::string_view early, const Key& key, std::string_view sql, const Parameters&... parameters)
    {
        Query first{Use(early)};
        first.Bind(key);
        first.SendWithNext();
        auto rows = All<Row>(sql, parameters...);
        std::optional<EarlyRow> found;
        if (first.NextRow()) {
            first.Read(found.emplace());
        }
        return {std::move(found), std::move(rows)};
    }

    template <class Row, class... Parameters>
    std::optional<Row> First(std::string_view sql, const Parameters&... parameters)
    {
        auto rows = All<Row>(sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional{std::move(rows.front())};
    }

    /// The first column of the first row, or 0.
    template <class... Parameters>
    int Number(std::string_view sql, const Parameters&... parameters)
    {
        return First<int>(sql, parameters...).value_or(0);
    }

    /// A number that grows with every call, across all the connections to the database. It settles ties, which the
    /// clock is too coarse for.
    virtual Id NextTick() = 0;

    /// Ends the open transaction, if a failure has left one.
    virtual void Abandon() noexcept = 0;

    /// Connects again if the connection was lost, and throws if it cannot. Call it between transactions.
    virtual void Reconnect() {}

protected:
    virtual Statement& Prepare(std::string_view sql) = 0;

private:
    Statement& Use(std::string_view sql)
    {
        ++statementsRun;
        return Prepare(sql);
    }

    std::size_t statementsRun = 0;
};

/// Throws with a message for the operator, which says what is wrong and never holds a password.
std::unique_ptr<Connection> Connect(const StorageSettings& settings, Connection::Mode mode);

} // namespace server
