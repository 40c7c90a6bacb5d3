/*
 * Runs the real server inside the test process, on top of a State that outlives any single run of
 * it. Both constructors end in Configure, which writes the settings file, loads it back, overrides
 * the port and the storage, and calls Start. Stop destroys the server alone, so Start can build
 * another from the same config, home and database. The server reaches its clock and its log
 * through callbacks into State.
 */
#include "support/server/TestServer.h"

#include "platform/headless/TemporaryFolder.h"
#include "server/Server.h"
#include "support/server/TestDatabase.h"

#include <atomic>
#include <mutex>

// Members are destroyed in reverse order. `backend` stays last so that the server goes first,
// while the log, clock, home and database it uses still exist.
struct TestServer::State {
    std::unique_ptr<TestDatabase> database;
    platform::TemporaryFolder home;
    server::Config config;
    std::filesystem::path certificate;
    std::atomic<server::Time> now = START;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    std::optional<server::Server> backend;
};

TestServer::TestServer(const std::string& settings) : state(std::make_unique<State>())
{
    state->database = DatabaseUnderTest();
    Configure(settings, StorageOf(state->database.get()));
}

TestServer::TestServer(const std::string& settings, const server::StorageSettings& storage)
    : state(std::make_unique<State>())
{
    Configure(settings, storage);
}

void TestServer::Configure(const std::string& settings, const server::StorageSettings& storage)
{
    // A plain text search, so any mention of "stand_in" keeps the default out. The default goes in
    // front because, after a [table] header in the settings, TOML would count it as a key of that
    // table.
    const bool choosesProvider = settings.find("stand_in") != settings.npos;
    server::WriteFile(Home() / "server.toml", (choosesProvider ? "" : "identity.stand_in = true\n") + settings);
    state->config = server::Config::Load(Home());
    // Port 0 lets the system pick a free one. These overrides follow Load, so they win over the
    // settings text.
    state->config.network.port = 0;
    state->config.storage.engine = storage.engine;
    state->config.storage.database = storage.database;
    state->config.storage.connection = storage.connection;
    Start();
}

TestServer::~TestServer() = default;

void TestServer::Stop()
{
    state->backend.reset();
}

void TestServer::Start()
{
    const auto log = [this](std::string_view line) {
        const std::lock_guard lock{state->logMutex};
        state->logLines.emplace_back(line);
    };
    const auto& backend = state->backend.emplace(
        state->config, [this] { return Now(); }, log);
    // Keeps the port that was picked, so that a Start after Stop asks for the same one instead of
    // 0.
    state->config.network.port = backend.Port();
    state->certificate = backend.CertificateFile();
}

bool TestServer::IsRunning() const
{
    return state->backend.has_value();
}

std::string TestServer::Url() const
{
    return fmt::format("https://127.0.0.1:{}", Port());
}

int TestServer::Port() const
{
    return state->config.network.port;
}

std::filesystem::path TestServer::CaFile() const
{
    return state->certificate;
}

const server::Config& TestServer::Settings() const
{
    return state->config;
}

std::filesystem::path TestServer::Home() const
{
    return state->home.Path();
}

server::StorageSettings TestServer::Storage() const
{
    return state->config.StorageInHome();
}

std::unique_ptr<server::Connection> TestServer::ConnectToDatabase() const
{
    return server::Connect(Storage(), server::Connection::Mode::Write);
}

server::Time TestServer::Now() const
{
    return state->now;
}

void TestServer::SetTime(server::Time time)
{
    state->now = time;
}

std::vector<std::string> TestServer::LogLines() const
{
    const std::lock_guard lock{state->logMutex};
    return state->logLines;
}

int TestServer::CountRequests(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(LogLines(), [&](const std::string& line) { return line.find(text) != line.npos; }));
}
