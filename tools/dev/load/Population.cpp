/*
 * Fills an empty database with made-up players by calling the server's own rules directly, without
 * HTTP. SeedPlayers commits them in batches, and for each one Seeder registers an account, gives
 * it values and a country, may put it in a team, and records a win. What it collects on the way,
 * such as each player's token and level, is returned for making requests later. SomeSyncValues and
 * SomeWin draw values that fit a player's level.
 */
#include "dev/load/Population.h"

#include "online/packets/Countries.h"
#include "server/rules/Accounts.h"
#include "server/rules/Competitions.h"
#include "server/rules/Levels.h"
#include "server/rules/Teams.h"
#include "server/storage/Database.h"
#include "server/storage/Migrations.h"

#include <future>

namespace {

namespace wire = server::wire;
using namespace Backend::Limits;

constexpr double MEAN_LEVEL = 100;
constexpr int MEMBERS_PER_TEAM = 30;
constexpr int PLAYERS_PER_COMMIT = 5000;

// Answers 0 to sides - 1, so sides must be at least 1.
int Roll(std::mt19937& random, int sides)
{
    return std::uniform_int_distribution{0, sides - 1}(random);
}

class Seeder {
public:
    Seeder(const server::Config& config, server::Time now) : config(config), now(now) {}

    void AddPlayer(server::Store& store)
    {
        // Many low levels and a long thin tail: a draw of 250.7 becomes 250 and so level 251,
        // unless the cap is lower. All draws beyond the cap gather at HEAVEN_TRIAL_LEVEL, and only
        // those players join that trial.
        const int drawn = static_cast<int>(std::exponential_distribution{1 / MEAN_LEVEL}(random));
        const int level = std::min(1 + drawn, HEAVEN_TRIAL_LEVEL);
        server::Call call{store, config, now};
        const auto account = Register(call, {.currentLevel = level, .deviceID = server::NewUuid()});
        // The call takes the token's digest, while the token itself is kept in players.
        call.token = server::Digest::Of(account.token.Str());
        StoreSyncValues(call, SomeSyncValues(level, random));
        ChangeCountry(call, {.country = Backend::TEAM_BADGES[Roll(random, Backend::TEAM_BADGES.size())].name});
        if (level >= TEAMS_LEVEL && Roll(random, 2) == 0) {
            EnterTeam(call);
        }
        if (level == HEAVEN_TRIAL_LEVEL) {
            JoinHeavenTrial(call, {});
        }
        RecordWins(call, SomeWin(level, random));
        // Comes last, after EnterTeam, so that the team flag holds the final state.
        players.push_back({account.token.Str(), call.caller.userId, level, call.caller.teamId != 0});
    }

    Population players;

private:
    void EnterTeam(server::Call& call)
    {
        // The team is the last answer from CreateTeam or JoinTeam. At 17 members the next player
        // joins it; at 30 the remainder is 0 and a new one is founded, named after the number of
        // players seeded so far, which keeps names apart.
        if (team.memberCount % MEMBERS_PER_TEAM == 0) {
            team = CreateTeam(call, {.teamName = fmt::format("Team {}", players.size()),
                                     .requiredLevel = 1,
                                     .description = "Seeded for a load test"});
        } else {
            team = JoinTeam(call, {.requestString = team.teamID});
        }
    }

    const server::Config& config;
    server::Time now;
    // Never seeded, so it starts from the standard default and draws the same sequence on every
    // run.
    std::mt19937 random;
    wire::Team team;
};

} // namespace

void RequireNoPlayers(const server::StorageSettings& storage)
{
    const auto connection = server::Connect(storage, server::Connection::Mode::Write);
    // An empty database has no players table until the migrations have run, and the count would
    // fail.
    server::Migrate(*connection);
    if (connection->Number("SELECT count(*) FROM players") != 0) {
        throw std::runtime_error("the database already holds players: give the load an empty one");
    }
}

Population SeedPlayers(const server::Config& config, server::Time now, int count)
{
    Seeder seeder{config, now};
    server::StorageSettings storage = config.StorageInHome();
    storage.readers = 0;
    server::Database database{storage};
    while (std::ssize(seeder.players) < count) {
        // For 12,000 players the batches are 5000, 5000 and 2000.
        const int batch = std::min<int>(PLAYERS_PER_COMMIT, count - seeder.players.size());
        // A promise cannot be copied, but a lambda that holds it through a shared_ptr can. Sharing
        // also keeps it alive until set_value has returned.
        const auto outcome = std::make_shared<std::promise<std::exception_ptr>>();
        auto committed = outcome->get_future();
        database.Write({.work =
                            [&](server::Store& store) {
                                for (int index = 0; index < batch; ++index) {
                                    seeder.AddPlayer(store);
                                }
                            },
                        .done = [outcome](std::exception_ptr failure) { outcome->set_value(failure); }});
        // Waiting here is what allows the work to capture batch and seeder by reference. A null
        // exception_ptr means that the batch was committed.
        if (const auto failure = committed.get()) {
            std::rethrow_exception(failure);
        }
    }
    // A member is not moved by a plain return, so without the move the whole population would be
    // copied.
    return std::move(seeder.players);
}

wire::PlayerSyncValues SomeSyncValues(int level, std::mt19937& random)
{
    return {.playerLevel = level, .playerLives = Roll(random, 6), .playerCoins = Roll(random, 5000)};
}

wire::LevelCompletedDataList SomeWin(int level, std::mt19937& random)
{
    // A player of level 40 wins one of levels 1 to 40, with 1 to 3 stars and a score from 20,000
    // to 79,999.
    return {.list = {{.levelNumber = 1 + Roll(random, std::min(level, LAST_LEVEL)),
                      .stars = 1 + Roll(random, 3),
                      .score = 20'000 + Roll(random, 60'000),
                      .attempts = 1,
                      .averageMoves = 20}}};
}
