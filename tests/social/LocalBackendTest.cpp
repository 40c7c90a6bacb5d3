/*
 * Runs a game over real HTTP against a backend process that the play script starts, and checks
 * that both survive the sudden death of that process. Each Player stands for one running copy of
 * the script and keeps the backend wanted while it lives. The server's lock file tells when a home
 * is free, which the test waits for before it starts a second Player and again before it deletes
 * the directory.
 */
#include "SocialGame.h"
#include "engine/Engine.h"
#include "online/backend/API.h"
#include "server/Files.h"
#include "support/server/ServerProcess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace Backend::ServerInfo;

namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

/// Polls every tenth of a second, and throws once the time is up.
template <class Condition>
void WaitFor(std::string_view what, Condition condition, seconds limit = seconds{60})
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("{}, within {}s", what, limit.count()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
}

/// What ./play does before it starts the game: it joins the local backend in that home, and holds it for as long as
/// this process lives.
class Player {
public:
    Player(const fs::path& backendHome, const fs::path& scratch)
    {
        // The counter gives each player its own output file, so the second never reads the url
        // that the first has written.
        const fs::path output = scratch / fmt::format("player-{}", ++count);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // With bash -c, "player" becomes $0, the script $1 and the server program $2. The exec
        // turns the shell itself into sleep, so the process id stays the same and the destructor's
        // kill leaves no sleeping child behind.
        id =
            SpawnProgram({"/usr/bin/env", "TUMBLIX_SERVER_HOME=" + backendHome.string(), "bash", "-c",
                          R"(source "$1" && join_local_backend "$2" && echo "${backend_arguments[1]}"; exec sleep 600)",
                          "player", fs::path{TUMBLIX_SOURCE_DIR} / "scripts/local-backend.sh", TUMBLIX_SERVER_PROGRAM},
                         actions);
        posix_spawn_file_actions_destroy(&actions);
        WaitFor("the local backend started", [&] {
            // The test for 0 comes first because waitpid(0) would wait for any child in the
            // process group. With WNOHANG, 0 means that the script still runs. Throwing here also
            // keeps the destructor from running, where kill(0) would signal the whole group.
            if (id == 0 || waitpid(id, nullptr, WNOHANG) != 0) {
                throw std::runtime_error("the player's script ended");
            }
            url = server::ReadFile(output);
            // The output may be read while it is still being written; the newline shows that the
            // url is complete, and is cut off below.
            return url.ends_with('\n');
        });
        url.pop_back();
    }
    ~Player()
    {
        // SIGKILL cannot be caught, so the script gets no chance to say goodbye and the backend
        // has to notice by itself. The waitpid then reaps the process.
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Takes the digits after the last colon: a url ending in ":8443" gives 8443.
    int Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }

    std::string url;

private:
    static inline int count = 0;
    pid_t id = 0;
};

/// The process of the server that serves from that home, found by its arguments.
pid_t ServerIn(const fs::path& home)
{
    // Arguments in /proc are separated by null bytes. The length 8 is given because a plain C
    // string would end at the first of them, and the closing null keeps "/tmp/server" from
    // matching "/tmp/server2".
    const std::string wanted = std::string{"\0--home\0", 8} + home.string() + '\0';
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        std::ifstream file(entry.path() / "cmdline", std::ios::binary);
        const std::string arguments{std::istreambuf_iterator<char>(file), {}};
        // Names such as "self" are no process ids and would break stoi. A process that has ended
        // meanwhile yields no arguments and does not match.
        if (std::ranges::all_of(name, ::isdigit) && arguments.starts_with(TUMBLIX_SERVER_PROGRAM) &&
            arguments.find(wanted) != std::string::npos) {
            return std::stoi(name);
        }
    }
    throw std::runtime_error("no server serves from " + home.string());
}

/// Whether a server holds the home, as its lock file tells.
bool Serves(const fs::path& home)
{
    const int file = open((home / "server.lock").c_str(), O_RDONLY | O_CLOEXEC);
    // The shared lock is refused while another holds the file exclusively. If it is granted,
    // closing the file gives it up again; a missing file counts as not held.
    const bool held = file >= 0 && flock(file, LOCK_SH | LOCK_NB) != 0;
    if (file >= 0) {
        close(file);
    }
    return held;
}

GameOptions AgainstLocalBackend(const Player& player, const fs::path& backendHome)
{
    // The game's clock starts at the present UTC time, split into its parts: 14:05:09 on 2 March
    // becomes month 3, day 2, hour 14, minute 5, second 9.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(now - day);
    return {.date = {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
                     static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())},
            .backendUrl = player.url,
            .caFile = backendHome / "certificate.pem",
            .prepare = [](platform::HeadlessHost& host) { host.UseRealHttp(); }};
}

} // namespace

TEST(LocalBackend, AGameRunningWhileItIsKilledAndStartedAgainCarriesOnWithIt)
{
    const fs::path scratch = fs::temp_directory_path() / fmt::format("tumblix-local-backend-{}", getpid());
    const fs::path home = scratch / "server";
    fs::create_directories(scratch);
    {
        // Declared before the game, as the subscriber below refers to it for the engine's
        // lifetime.
        int snapshots = 0;
        auto first = std::make_unique<Player>(home, scratch);
        Game game{TeamPlayer(), AgainstLocalBackend(*first, home)};
        UntilConnected(game);
        TestPlayer bob{first->Port(), home / "certificate.pem"};
        bob.Register(30);
        bob.SetNickname("Bob");
        TestPlayer own{first->Port(), home / "certificate.pem"};
        // With the game's own token, this client acts as the same account. The game must be
        // connected first, since its save starts without a token.
        own.token = PlayerKeys::ACCESS_TOKEN_KEY.Get();
        own.userId = PlayerKeys::PLAYER_CACHED_UUID_KEY.Get();
        bob.JoinTeam(own.CreateTeam());
        ComeBack(game);
        GoTo(game, "TeamTab");
        game.Tap("Chat");
        Write(game, "before");
        ASSERT_EQ(bob.Get(API_TEAM_MESSAGES).list.back().message.Str(), "before");

        kill(ServerIn(home), SIGKILL);
        WaitFor("the killed server let go of its home", [&] { return !Serves(home); });
        const Player second{home, scratch};
        // The running game keeps the url it was given, so the new server has to answer at the same
        // one.
        EXPECT_EQ(second.url, first->url);

        Backend::API::OnServerSnapshot.Subscribe(Engine::Lifetime(), [&](const auto&) { ++snapshots; });
        Backend::API::RequestServerState();
        game.Until([&] { return snapshots > 0; }, 10);
        Write(game, "after");
        // Bob's old token still works here, so his account has outlived the killed process.
        EXPECT_EQ(bob.Get(API_TEAM_MESSAGES).list.back().message.Str(), "after");
        EXPECT_FALSE(game.Shows("There is no internet connection. Please try again"));
        first.reset();
    }
    WaitFor("the backend stopped after its last player", [&] { return !Serves(home); });
    fs::remove_all(scratch);
}
