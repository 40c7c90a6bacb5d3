#pragma once

#include "server/Secrets.h"
#include "server/Time.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace server {

/// A row's key. The database counts from 1, so 0 stands for none and is stored as NULL where a column says so.
using Id = std::int64_t;

/// One use of a prepared statement. Parameters are bound, and columns read, from left to right.
class Query {
public:
    explicit Query(SQLite::Statement& statement) : statement(statement) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool NextRow();

    void Bind(std::int64_t number);
    void Bind(std::string_view text);
    void Bind(const Digest& digest);
    void Bind(Time time) { Bind(time.time_since_epoch().count()); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Bind(Enum value) { Bind(static_cast<std::int64_t>(value)); }

    /// NULL reads as 0 or as empty. A record lists its columns in `Columns`.
    template <class Value>
    void Read(Value& value)
    {
        if constexpr (requires { value.Columns(); }) {
            std::apply([&](auto&... columns) { (Read(columns), ...); }, value.Columns());
        } else if constexpr (std::is_same_v<Value, std::string>) {
            value = NextText();
        } else if constexpr (std::is_same_v<Value, Time>) {
            value = Time{Duration{NextNumber()}};
        } else {
            value = static_cast<Value>(NextNumber());
        }
    }

private:
    std::int64_t NextNumber();
    std::string NextText();

    SQLite::Statement& statement;
    int parameter = 0;
    int column = 0;
};

/// A connection for one thread. It prepares each statement once, and knows it again by its text, which must therefore
/// be a literal or a static. Every failure throws.
class Connection {
public:
    enum class Mode { Read, Write };

    Connection(const std::filesystem::path& file, Mode mode);
    ~Connection();

    /// Several statements without parameters.
    void RunScript(const std::string& sql);

    /// Answers how many rows changed.
    template <class... Parameters>
    int Run(std::string_view sql, const Parameters&... parameters)
    {
        Query query{Prepare(sql)};
        (query.Bind(parameters), ...);
        query.NextRow();
        return Changes();
    }

    template <class... Parameters>
    Id Insert(std::string_view sql, const Parameters&... parameters)
    {
        Run(sql, parameters...);
        return LastInsertedId();
    }

    template <class Row, class... Parameters>
    std::vector<Row> All(std::string_view sql, const Parameters&... parameters)
    {
        Query query{Prepare(sql)};
        (query.Bind(parameters), ...);
        std::vector<Row> rows;
        while (query.NextRow()) {
            query.Read(rows.emplace_back());
        }
        return rows;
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

    /// A number that grows with every call. It settles ties, which the clock is too coarse for.
    Id NextTick();

    /// Ends the open transaction, if a failure has left one.
    void Abandon() noexcept;

private:
    SQLite::Statement& Prepare(std::string_view sql);
    int Changes() const;
    Id LastInsertedId() const;

    std::unique_ptr<SQLite::Database> database;
    std::unordered_map<std::string_view, std::unique_ptr<SQLite::Statement>> statements;
};

} // namespace server
