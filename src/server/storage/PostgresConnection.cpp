#include "server/storage/PostgresConnection.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <ranges>
#include <regex>

namespace server {
namespace {

// The types of PostgreSQL's catalogue.
constexpr Oid BOOL_TYPE = 16;
constexpr Oid BYTES_TYPE = 17;
constexpr Oid NUMBER_TYPE = 20;
constexpr Oid TEXT_TYPE = 25;
constexpr int BINARY = 1;
constexpr int TEXT = 0;

const char* const CONNECTION_LOST = "08006";
const char* const CANNOT_CONNECT = "08001";

/// A statement that waits this long for a lock fails, as a write would wait in vain behind a stuck transaction. Writes
/// queue for the rows that many share, such as a group's score, which takes a while when a round begins and everyone
/// enters it; and a deadlock must be found, after PostgreSQL's second, before this ends the wait.
const char* const WRITER_SESSION = "SET lock_timeout = '5s'";
/// No reader can change the data by mistake.
const char* const READER_SESSION = "SET default_transaction_read_only = on";

std::string Trimmed(const char* text)
{
    std::string trimmed = text ? text : "";
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) {
        trimmed.pop_back();
    }
    return trimmed;
}

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '%' && index + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[index + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[index + 2]))) {
            decoded += static_cast<char>(std::stoi(std::string{text.substr(index + 1, 2)}, nullptr, 16));
            index += 2;
        } else {
            decoded += text[index];
        }
    }
    return decoded;
}

/// The password as libpq would read it, and as it is written, even when the settings are too broken to read.
std::vector<std::string> PasswordsIn(const std::string& settings)
{
    std::vector<std::string> passwords;
    if (PQconninfoOption* options = PQconninfoParse(settings.c_str(), nullptr)) {
        for (const PQconninfoOption* option = options; option->keyword; ++option) {
            if (std::strcmp(option->keyword, "password") == 0 && option->val) {
                passwords.emplace_back(option->val);
            }
        }
        PQconninfoFree(options);
    }
    static const std::regex USER_INFO{R"(^\s*[A-Za-z]+://[^@/?#]*?:([^@/?#]*)@)"};
    static const std::regex KEY_VALUE{R"(password\s*=\s*('(?:\\.|[^'])*'?|[^\s&]*))", std::regex::icase};
    std::smatch match;
    if (std::regex_search(settings, match, USER_INFO)) {
        passwords.push_back(match[1]);
    }
    for (auto found = std::sregex_iterator(settings.begin(), settings.end(), KEY_VALUE);
         found != std::sregex_iterator(); ++found) {
        passwords.push_back((*found)[1]);
    }
    for (std::size_t index = 0, count = passwords.size(); index < count; ++index) {
        passwords.push_back(PercentDecoded(passwords[index]));
    }
    std::erase(passwords, "");
    // The longest first, so that no part of it is left when a shorter form is a part of it.
    std::ranges::sort(passwords, std::greater{}, &std::string::size);
    return passwords;
}

class PostgresStatement : public Statement {
public:
    PostgresStatement(PostgresConnection& connection, std::string_view sql, int number)
        : connection(connection), sql(NumberedParameters(sql)), number(number)
    {}

    ~PostgresStatement() override { Reset(); }

    void BindNumber(std::int64_t value) override
    {
        std::string bigEndian(sizeof value, '\0');
        for (auto byte = bigEndian.rbegin(); byte != bigEndian.rend(); ++byte, value >>= 8) {
            *byte = static_cast<char>(value & 0xff);
        }
        Add(NUMBER_TYPE, bigEndian);
    }
    void BindText(std::string_view text) override { Add(TEXT_TYPE, text); }
    void BindBytes(std::string_view bytes) override { Add(BYTES_TYPE, bytes); }
    void BindFlag(bool flag) override { Add(BOOL_TYPE, flag ? std::string_view{"\1", 1} : std::string_view{"\0", 1}); }

    bool Step() override
    {
        if (std::exchange(waiting, false)) {
            // Nothing ran after it, so it runs by itself.
            connection.Withdraw(*this);
        }
        if (!result) {
            Execute();
            row = 0;
        } else {
            ++row;
        }
        return row < PQntuples(result);
    }

    void SendWithNext() override
    {
        const bool prepare = Arrange();
        waiting = true;
        connection.SendWithNext(*this, AsExecution(prepare), [this, prepare](PGresult* answer) {
            waiting = false;
            result = answer;
            row = -1; // So that the first step reads the first row.
            Prepared(prepare);
        });
    }

    std::int64_t Number(int column) override
    {
        if (PQgetisnull(result, row, column)) {
            return 0;
        }
        const char* value = PQgetvalue(result, row, column);
        // Flags read as "t" and "f".
        return *value == 't' ? 1 : *value == 'f' ? 0 : std::strtoll(value, nullptr, 10);
    }

    std::string Text(int column) override
    {
        return {PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column))};
    }

    int Changes() override
    {
        const char* changed = result ? PQcmdTuples(result) : "";
        return *changed ? std::atoi(changed) : 0;
    }

    void Reset() noexcept override
    {
        if (std::exchange(waiting, false)) {
            connection.Withdraw(*this);
        }
        PQclear(std::exchange(result, nullptr));
        types.clear();
        values.clear();
    }

private:
    void Add(Oid type, std::string_view value)
    {
        types.push_back(type);
        values.emplace_back(value);
    }

    void Execute()
    {
        const bool prepare = Arrange();
        result = connection.Execute(AsExecution(prepare));
        Prepared(prepare);
    }

    /// Lays the bound values out as libpq takes them, and answers whether the statement must be prepared first.
    bool Arrange()
    {
        const bool prepare = preparedIn != connection.Session() || preparedTypes != types;
        if (prepare) {
            name = fmt::format("s{}_{}", number, ++version);
        }
        pointers.clear();
        lengths.clear();
        for (const std::string& value : values) {
            pointers.push_back(value.data());
            lengths.push_back(static_cast<int>(value.size()));
        }
        formats.assign(values.size(), BINARY);
        return prepare;
    }

    PostgresConnection::Execution AsExecution(bool prepare) const
    {
        return {.name = name.c_str(),
                .sql = prepare ? sql.c_str() : nullptr,
                .count = static_cast<int>(values.size()),
                .types = types.data(),
                .values = pointers.data(),
                .lengths = lengths.data(),
                .formats = formats.data()};
    }

    void Prepared(bool prepare)
    {
        if (prepare) {
            preparedIn = connection.Session();
            preparedTypes = types;
        }
    }

    PostgresConnection& connection;
    const std::string sql;
    const int number;
    std::string name;
    int version = 0;
    int preparedIn = -1;
    std::vector<Oid> preparedTypes;
    std::vector<Oid> types;
    std::vector<std::string> values;
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    std::vector<int> formats;
    PGresult* result = nullptr;
    int row = 0;
    bool waiting = false; ///< Sent with the next statement, which has not run yet.
};

} // namespace

std::string NumberedParameters(std::string_view sql)
{
    std::string numbered;
    int highest = 0;
    char quote = 0;
    for (std::size_t index = 0; index < sql.size(); ++index) {
        const char character = sql[index];
        if (quote) {
            quote = character == quote ? 0 : quote;
        } else if (character == '\'' || character == '"') {
            quote = character;
        } else if (character == '?') {
            std::size_t end = index + 1;
            while (end < sql.size() && std::isdigit(static_cast<unsigned char>(sql[end]))) {
                ++end;
            }
            // As SQLite counts: a bare "?" takes the number after the highest so far.
            const int parameter =
                end > index + 1 ? std::stoi(std::string{sql.substr(index + 1, end - index - 1)}) : highest + 1;
            highest = std::max(highest, parameter);
            numbered += fmt::format("${}", parameter);
            index = end - 1;
            continue;
        }
        numbered += character;
    }
    return numbered;
}

std::string WithoutPassword(std::string message, const std::string& settings)
{
    for (const std::string& password : PasswordsIn(settings)) {
        for (std::size_t found = message.find(password); found != message.npos; found = message.find(password, found)) {
            message.replace(found, password.size(), "********");
        }
    }
    return message;
}

PostgresConnection::PostgresConnection(const std::string& settings, Mode mode) : settings(settings), mode(mode)
{
    if (!settings.empty()) {
        char* problem = nullptr;
        if (PQconninfoOption* options = PQconninfoParse(settings.c_str(), &problem)) {
            PQconninfoFree(options);
        } else {
            const std::string why = problem ? Trimmed(problem) : "out of memory";
            PQfreemem(problem);
            throw std::runtime_error(WithoutPassword(
                fmt::format("the PostgreSQL connection setting is not a libpq connection string or URI: {}", why),
                settings));
        }
    }
    // Empty values leave the PG* variables and libpq's defaults in force.
    const char* const keywords[] = {"fallback_application_name", "dbname", nullptr};
    const char* const values[] = {"tumblix-server", settings.c_str(), nullptr};
    connection = PQconnectdbParams(keywords, values, 1);
    if (!connection) {
        throw std::runtime_error("cannot connect to PostgreSQL: out of memory");
    }
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string why = WithoutPassword(Trimmed(PQerrorMessage(connection)), settings);
        // A server that answered at all has turned the login down. libpq names the server whenever it tried one.
        const bool answered = PQconnectionNeedsPassword(connection) || why.find("FATAL") != why.npos;
        const bool tried = why.starts_with("connection to server") || why.find("translate host name") != why.npos;
        PQfinish(std::exchange(connection, nullptr));
        throw std::runtime_error(answered ? fmt::format("the PostgreSQL server refused the login: {}", why)
                                 : tried  ? fmt::format("cannot reach the PostgreSQL server: {}", why)
                                          : fmt::format("the PostgreSQL connection setting is not usable: {}", why));
    }
    StartSession();
}

PostgresConnection::~PostgresConnection()
{
    statements.Clear();
    PQfinish(connection);
}

void PostgresConnection::StartSession()
{
    ++session;
    ahead.clear();
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    RunScript(mode == Mode::Write ? WRITER_SESSION : READER_SESSION);
}

void PostgresConnection::Check(PGresult* result, std::string_view doing) const
{
    const ExecStatusType status = PQresultStatus(result);
    if (result && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)) {
        PQclear(result);
        return;
    }
    // Only the main message: the details may quote the values, which can be secrets or their digests.
    const char* code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const bool lost = PQstatus(connection) == CONNECTION_BAD;
    std::string message =
        fmt::format("PostgreSQL, {}: {}", doing, Trimmed(primary ? primary : PQerrorMessage(connection)));
    std::string sqlState = code ? code : lost ? CONNECTION_LOST : "";
    PQclear(result);
    throw DatabaseError(message, sqlState);
}

void PostgresConnection::RunScript(const std::string& sql)
{
    Collect();
    std::string script;
    for (const std::string& statement : ahead) {
        script += statement + "; ";
    }
    Check(PQexec(connection, (script + sql).c_str()), "running a script");
    ahead.clear();
}

void PostgresConnection::Begin(const std::string& script)
{
    ahead.clear();
    for (std::string_view rest = script; !rest.empty();) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        std::string statement = Trimmed(std::string{rest.substr(0, end)}.c_str());
        statement.erase(0, statement.find_first_not_of(" \t\n"));
        if (!statement.empty()) {
            ahead.push_back(std::move(statement));
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

void PostgresConnection::EndReading()
{
    // A transaction that ran no statement never reached the database.
    if (!ahead.empty()) {
        ahead.clear();
        return;
    }
    Collect();
    if (!PQsendQuery(connection, "COMMIT")) {
        Check(nullptr, "ending a transaction");
    }
    unanswered = true;
}

void PostgresConnection::Collect() noexcept
{
    // A read-only transaction's end has nothing to report that its reads did not already show.
    if (std::exchange(unanswered, false)) {
        while (PGresult* const result = PQgetResult(connection)) {
            PQclear(result);
        }
    }
}

PGresult* PostgresConnection::Execute(const Execution& execution)
{
    Collect();
    if (!ahead.empty() || !early.empty()) {
        return ExecuteInPipeline(execution);
    }
    if (execution.sql) {
        // A statement that is still to be prepared has not reached the server. When the server turns out to have closed
        // the connection before it could be, and no transaction was open on it, a new connection loses nothing: the
        // close may show only once something is sent.
        const bool outside = PQtransactionStatus(connection) == PQTRANS_IDLE;
        PGresult* prepared = PQprepare(connection, execution.name, execution.sql, execution.count, execution.types);
        if (outside && PQstatus(connection) == CONNECTION_BAD) {
            PQclear(prepared);
            Reconnect();
            prepared = PQprepare(connection, execution.name, execution.sql, execution.count, execution.types);
        }
        Check(prepared, "preparing a statement");
    }
    PGresult* const result = PQexecPrepared(connection, execution.name, execution.count, execution.values,
                                            execution.lengths, execution.formats, TEXT);
    if (const ExecStatusType status = PQresultStatus(result); status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Check(result, "running a statement");
    }
    return result;
}

/// Each command sent in a pipeline has one result, and the pipeline ends with its sync. After a failure the database
/// skips the rest, so the first failure is the one to report.
PGresult* PostgresConnection::ExecuteInPipeline(const Execution& execution)
{
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
    const std::vector<Early> sending = std::exchange(early, {});
    bool sent = PQenterPipelineMode(connection) == 1;
    for (const std::string& statement : ahead) {
        sent = sent && PQsendQueryParams(connection, statement.c_str(), 0, nullptr, nullptr, nullptr, nullptr, TEXT);
    }
    const auto send = [&](const Execution& each) {
        if (each.sql) {
            sent = sent && PQsendPrepare(connection, each.name, each.sql, each.count, each.types);
        }
        sent = sent &&
               PQsendQueryPrepared(connection, each.name, each.count, each.values, each.lengths, each.formats, TEXT);
        return each.sql ? 2u : 1u;
    };
    std::size_t commands = ahead.size();
    for (const Early& each : sending) {
        commands += send(each.execution);
    }
    commands += send(execution);
    sent = sent && PQpipelineSync(connection);
    std::vector<Result> results;
    for (std::size_t ends = 0; sent && ends <= commands && PQstatus(connection) == CONNECTION_OK;) {
        Result result{PQgetResult(connection), PQclear};
        if (!result) {
            ++ends;
        } else if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) {
            break;
        } else {
            results.push_back(std::move(result));
        }
    }
    const bool left = PQexitPipelineMode(connection) == 1;
    if (!sent || !left || results.size() != commands) {
        // The connection is out of step with the database: only a new one can be trusted.
        const std::string why = Trimmed(PQerrorMessage(connection));
        if (PQstatus(connection) == CONNECTION_OK) {
            PQreset(connection);
            PQexitPipelineMode(connection);
            try {
                if (PQstatus(connection) == CONNECTION_OK) {
                    StartSession();
                }
            } catch (const DatabaseError&) { // Reported as the statement's failure, below.
            }
        }
        throw DatabaseError(fmt::format("PostgreSQL, running a statement: {}", why), CONNECTION_LOST);
    }
    auto result = results.begin();
    for (const auto aheadEnd = result + static_cast<std::ptrdiff_t>(ahead.size()); result != aheadEnd; ++result) {
        Check(result->release(), "beginning a transaction");
    }
    ahead.clear();
    const auto answer = [&](const Execution& each) {
        if (each.sql) {
            Check((result++)->release(), "preparing a statement");
        }
        if (const ExecStatusType status = PQresultStatus(result->get());
            status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            Check(result->release(), "running a statement");
        }
        return (result++)->release();
    };
    // Each answer is checked before the next is handed out, so that the first failure is the one reported.
    std::vector<PGresult*> earlyAnswers;
    try {
        for (const Early& each : sending) {
            earlyAnswers.push_back(answer(each.execution));
        }
        PGresult* const last = answer(execution);
        for (std::size_t index = 0; index < sending.size(); ++index) {
            sending[index].done(earlyAnswers[index]);
        }
        return last;
    } catch (...) {
        std::ranges::for_each(earlyAnswers, PQclear);
        throw;
    }
}

void PostgresConnection::SendWithNext(const Statement& statement, const Execution& execution,
                                      std::function<void(PGresult*)> done)
{
    early.push_back({&statement, execution, std::move(done)});
}

void PostgresConnection::Withdraw(const Statement& statement) noexcept
{
    std::erase_if(early, [&](const Early& each) { return each.statement == &statement; });
}

Id PostgresConnection::NextTick()
{
    return First<Id>("SELECT nextval('ticks')").value();
}

void PostgresConnection::Abandon() noexcept
{
    Collect();
    ahead.clear();
    early.clear();
    PQclear(PQexec(connection, "ROLLBACK"));
}

void PostgresConnection::Reconnect()
{
    Collect();
    // A server that has closed the connection has said so on the socket, which libpq reads only when asked: first
    // its last words, then the end.
    for (int reads = 0; reads < 4 && PQstatus(connection) == CONNECTION_OK; ++reads) {
        if (pollfd socket{PQsocket(connection), POLLIN, 0}; socket.fd < 0 || poll(&socket, 1, 0) <= 0) {
            break;
        }
        PQconsumeInput(connection);
    }
    if (PQstatus(connection) == CONNECTION_OK) {
        return;
    }
    PQreset(connection);
    if (PQstatus(connection) != CONNECTION_OK) {
        throw DatabaseError(WithoutPassword(fmt::format("lost the PostgreSQL server and cannot reach it again: {}",
                                                        Trimmed(PQerrorMessage(connection))),
                                            settings),
                            CANNOT_CONNECT);
    }
    StartSession();
}

Statement& PostgresConnection::Prepare(std::string_view sql)
{
    // Numbered from 1, in the order first asked for.
    return statements.Find(
        sql, [&] { return std::make_unique<PostgresStatement>(*this, sql, static_cast<int>(statements.Size()) + 1); });
}

} // namespace server
