#include "SocialGame.h"
#include "core/app/ApplicationManager.h"
#include "events/EventsSupport.h"
#include "events/rewards/EventRewardDialog.h"
#include "online/backend/API.h"
#include "platform/Host.h"
#include "platform/headless/TemporaryFolder.h"
#include "server/Files.h"
#include "support/server/ServerProcess.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

// Each row puts a fault, or another device of the same player, between a claim and its grant, against the real server.
// In every row the game is granted what the server handed over to it, once, and nothing is left marked.

using namespace Backend::ServerInfo;
using Backend::PendingRewardType;
using Backend::StatusCode;
using Backend::DataStructures::HelpReward;
using Backend::DataStructures::PendingReward;
using server::Competition;

namespace {

void TakeSnapshot(Game& game)
{
    Backend::API::RequestServerState();
    game.Advance(0.5);
}

void SaveNow()
{
    platform::Current().preferences->Save();
}

/// As the game leaves it when it is killed before the request has gone, or when the request is lost on its way.
std::string MarkRewardClaim(const PendingReward& reward)
{
    const std::string key = PlayerData::NewClaimKey();
    PlayerData::Instance->SetUnansweredRewardClaim({{reward.id.Str(), reward.rewardType, key}});
    SaveNow();
    return key;
}

std::string MarkLivesClaim()
{
    const std::string key = PlayerData::NewClaimKey();
    PlayerData::Instance->SetLivesClaimKey(key);
    SaveNow();
    return key;
}

void KillAndComeBack(Game& game)
{
    game.KillAndRestart();
    game.UntilMenu();
    UntilConnected(game);
}

// A connection keeps its statements by their text, which has to stay for good.
constexpr std::string_view END_SESSIONS = "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                                          "current_database() AND pid <> ? AND pid <> ? "
                                          "AND backend_start < ?::timestamptz";
constexpr std::string_view COUNT_ENDED_SESSIONS =
    "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> ? AND pid <> ? AND "
    "backend_start < ?::timestamptz";

/// The game and the server behind it, as each row finds them.
struct Scene {
    Game& game;
    TestServer& server;
    TestPlayer& bob;
    /// The same account on another device, whose claims name themselves apart from the game's.
    TestPlayer other;
    int otherClaims = 0;
    /// Bob's team mates besides the game's player, as many as have been needed.
    std::vector<TestPlayer> mates;
    /// What the other device has granted itself and left on the server, for the game to take back.
    int otherCoins = 0;
    Backend::DataStructures::PlayerSyncValues otherValues;

    Scene(Game& game, TestServer& server, TestPlayer& bob)
        : game(game), server(server), bob(bob), other(OwnAccount(server))
    {}

    StatusCode OtherClaimsReward(const PendingReward& reward)
    {
        other.claimKey = fmt::format("other{}", otherClaims++);
        return other.Post(API_CLAIM_REWARD, {.rewardID = reward.id}).statusCode.value();
    }

    /// The other device takes the account over by the device sync, which shuts the game out until it does the same.
    void OtherTakesTheAccount()
    {
        const std::string device = ApplicationManager::DEVICE_UUID;
        const auto offer = other.Post(API_REGISTRATION, {.currentLevel = 1, .deviceID = device});
        ASSERT_EQ(offer.statusCode, StatusCode::FULL_SYNC_DEVICE);
        const auto sync = other.Post(API_FULL_DEVICE_SYNC, {.syncUUID = offer.syncUUID, .deviceID = device});
        other.token = sync.accessToken.value().token.Str();
        otherValues = sync.playerSyncValues.value();
    }

    /// The other device grants itself what it was granted, and sends its values on.
    void OtherGrantsCoins(int coins)
    {
        otherValues.playerCoins += coins;
        otherCoins += coins;
        ASSERT_TRUE(other.Post(API_SEND_SYNC_VALUES, otherValues).Succeeded());
    }

    std::vector<HelpReward> OtherClaimsLives()
    {
        other.claimKey = fmt::format("other{}", otherClaims++);
        return other.Get(API_TEAM_CLAIMLIVES).rewards;
    }

    /// As the server does it when the game's request has reached it.
    void ServerTakesClaim(const std::string& key, const Backend::Endpoint& endpoint, const std::string& body = "")
    {
        TestPlayer device = OwnAccount(server);
        device.claimKey = key;
        ASSERT_EQ(StatusOf(device.Send(endpoint, body)), StatusCode::SUCCESS);
    }

    /// Holds the database's write lock, so that each write fails after a while as when the database is lost, until the
    /// connection is dropped.
    std::unique_ptr<server::Connection> BlockWrites() const
    {
        auto database = server.ConnectToDatabase();
        database->RunScript(database->Kind() == server::Engine::Sqlite
                                ? "BEGIN IMMEDIATE"
                                : "BEGIN; LOCK TABLE rewards, gifts IN EXCLUSIVE MODE");
        return database;
    }

    /// As `ServerTakesClaim`, through a server in a process of its own on the same data, which is then killed at once.
    /// The game's next request reaches the server that stays, as it would reach the killed one started again.
    void KilledServerTakesClaim(const std::string& key, const Backend::Endpoint& endpoint, const std::string& body = "")
    {
        const platform::TemporaryFolder home;
        server::WriteFile(home.Path() / "server.toml",
                          fmt::format("storage.database = '{}'\n", server.Storage().database.string()));
        ServerProcess killed{TUMBLIX_SERVER_PROGRAM, home.Path(), server.Storage()};
        TestPlayer device = killed.Connect();
        device.token = PlayerKeys::ACCESS_TOKEN_KEY.Get();
        device.claimKey = key;
        ASSERT_EQ(StatusOf(device.Send(endpoint, body)), StatusCode::SUCCESS);
        EXPECT_TRUE(WIFSIGNALED(killed.End(SIGKILL)));
    }

    bool OnSqlite() const { return server.Storage().engine == server::Engine::Sqlite; }

    /// A restart of the database as the server meets it. The cluster is shared by tests that run at the same time, so
    /// it stays up and every session of the server's database is ended at once, as a restart ends them; a session
    /// that is spared keeps what it holds. SQLite has no sessions: the server holds its file, and the nearest thing is
    /// the server started again on that file.
    void RestartDatabase(server::Connection* spared = nullptr)
    {
        if (OnSqlite()) {
            server.Stop();
            server.Start();
            return;
        }
        const auto admin = server.ConnectToDatabase();
        const int own = admin->Number("SELECT pg_backend_pid()");
        const int kept = spared ? spared->Number("SELECT pg_backend_pid()") : own;
        const auto cut = admin->First<std::string>("SELECT clock_timestamp()::text").value();
        // The server may connect again at once; only the sessions that were there are waited for.
        admin->Run(END_SESSIONS, own, kept, cut);
        while (admin->Number(COUNT_ENDED_SESSIONS, own, kept, cut) > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
    }

    /// Restarts the database once a claim of the server waits in it for the lock that `blocker` holds.
    void RestartDatabaseWhileAClaimWaits(server::Connection& blocker)
    {
        const auto watcher = server.ConnectToDatabase();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (watcher->Number("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                               "wait_event_type = 'Lock'") == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no claim came to wait for the lock";
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
        RestartDatabase(&blocker);
    }

    static std::optional<StatusCode> StatusOf(const HttpsClient::Reply& reply)
    {
        return Backend::FromJson<Backend::DataStructures::DataPacket>(reply.body).value().statusCode;
    }
};

/// Kills the game, which then sends its marked claim again with the next snapshot.
void ClaimAgainAfterAKill(Game& game)
{
    KillAndComeBack(game);
    TakeSnapshot(game);
}

/// The claim meets a database that fails its writes, and is kept; then one that takes them.
void ClaimWhileWritesFail(Scene& scene, bool (*isStillMarked)(), bool mayAnswerAnyway = false)
{
    {
        const auto blocked = scene.BlockWrites();
        TakeSnapshot(scene.game);
        if (!mayAnswerAnyway || scene.server.CountRequests("DATABASE_ERROR") > 0) {
            EXPECT_GT(scene.server.CountRequests("DATABASE_ERROR"), 0);
            EXPECT_TRUE(isStillMarked());
        }
    }
    TakeSnapshot(scene.game);
}

/// The database restarts with the claim in it, before its commit; then it takes the claim again.
void ClaimWhileTheDatabaseRestarts(Scene& scene, bool (*isStillMarked)())
{
    {
        const auto blocked = scene.BlockWrites();
        std::thread restart;
        if (!scene.OnSqlite()) {
            restart = std::thread{[&] { scene.RestartDatabaseWhileAClaimWaits(*blocked); }};
        }
        TakeSnapshot(scene.game);
        if (restart.joinable()) {
            restart.join();
        }
        EXPECT_GT(scene.server.CountRequests("DATABASE_ERROR"), 0);
        EXPECT_TRUE(isStillMarked());
    }
    // The server's process holds a SQLite file by itself: the claim failed in it, and the server now starts again.
    if (scene.OnSqlite()) {
        scene.RestartDatabase();
    }
    UntilConnected(scene.game);
    TakeSnapshot(scene.game);
}

/// The claim is committed, its answer lost on the way to the game, and then the database restarts.
void ClaimAgainAfterTheDatabaseRestarts(Scene& scene, std::string_view path)
{
    LoseAnswers(scene.game, path);
    TakeSnapshot(scene.game);
    scene.RestartDatabase();
    UntilConnected(scene.game);
    TakeSnapshot(scene.game);
}

bool IsRewardClaimMarked()
{
    return !PlayerData::Instance->IsServerRewardStored() && PlayerData::Instance->UnansweredRewardClaim();
}

bool IsLivesClaimMarked()
{
    return PlayerData::Instance->GetHelpRewardsCount() == 0 && PlayerData::Instance->LivesClaimKey();
}

/// The values that the server keeps for the game's player, as the game last sent them.
Backend::DataStructures::PlayerSyncValues StoredValues(const TestServer& server)
{
    const auto stored = server.ConnectToDatabase()->First<std::string>(
        "SELECT sync_values FROM players WHERE user_id = ?", OwnAccount(server).userId);
    return Backend::FromJson<Backend::DataStructures::PlayerSyncValues>(stored.value()).value();
}

// Rewards.

/// As the server takes the game's claim, which then has a mark and a key.
std::string ClaimBody(const PendingReward& reward)
{
    return Backend::ToJson(Backend::DataStructures::ClaimRewardRequest{.rewardID = reward.id});
}

void ServerTakesRewardClaim(Scene& scene, const PendingReward& reward)
{
    scene.ServerTakesClaim(MarkRewardClaim(reward), API_CLAIM_REWARD, ClaimBody(reward));
}

/// A star clash that the game's player has won alone, whose prize waits on the server.
PendingReward WinStarClash(TestServer& server)
{
    OwnAccount(server).Win(19, 3);
    server.FinishRound(Competition::StarClash);
    const auto rewards = OwnAccount(server).Get(API_SERVER_SNAPSHOT).pendingRewards;
    EXPECT_EQ(rewards.size(), 1u);
    return rewards.at(0);
}

/// Shows the stored reward, and takes it.
void CollectReward(Game& game)
{
    ASSERT_TRUE(PlayerData::Instance->IsServerRewardStored());
    game.Restart();
    game.UntilDialog<EventRewardDialog>();
    Hammer(game, "Continue");
    game.UntilNoDialog();
}

struct RewardCase {
    std::string_view name;
    /// Brings the claim of the reward through the fault, and answers how many times the game is to be paid.
    int (*run)(Scene& scene, const PendingReward& reward);
};

const RewardCase REWARD_CASES[] = {
    {"TheAnswerIsLostAfterTheCommit",
     [](Scene& scene, const PendingReward&) {
         LoseAnswers(scene.game, API_CLAIM_REWARD.path);
         TakeSnapshot(scene.game);
         EXPECT_FALSE(PlayerData::Instance->IsServerRewardStored());
         UntilConnected(scene.game);
         TakeSnapshot(scene.game);
         return 1;
     }},
    {"TheGameIsKilledBetweenTheMarkAndTheSend",
     [](Scene& scene, const PendingReward& reward) {
         MarkRewardClaim(reward);
         ClaimAgainAfterAKill(scene.game);
         return 1;
     }},
    {"TheGameIsKilledBetweenTheAnswerAndItsSave",
     [](Scene& scene, const PendingReward& reward) {
         ServerTakesRewardClaim(scene, reward);
         ClaimAgainAfterAKill(scene.game);
         return 1;
     }},
    {"TheServerIsKilledAfterTheCommit",
     [](Scene& scene, const PendingReward& reward) {
         scene.KilledServerTakesClaim(MarkRewardClaim(reward), API_CLAIM_REWARD, ClaimBody(reward));
         ClaimAgainAfterAKill(scene.game);
         return 1;
     }},
    {"TheDatabaseFailsTheClaim",
     [](Scene& scene, const PendingReward&) {
         ClaimWhileWritesFail(scene, IsRewardClaimMarked);
         return 1;
     }},
    {"TheCommitIsKeptButTheAnswerIsADatabaseError",
     [](Scene& scene, const PendingReward& reward) {
         ServerTakesRewardClaim(scene, reward);
         ClaimWhileWritesFail(scene, IsRewardClaimMarked);
         return 1;
     }},
    {"TheDatabaseRestartsAfterTheCommitWhoseAnswerIsLost",
     [](Scene& scene, const PendingReward&) {
         ClaimAgainAfterTheDatabaseRestarts(scene, API_CLAIM_REWARD.path);
         return 1;
     }},
    {"TheDatabaseRestartsWhileTheClaimIsInIt",
     [](Scene& scene, const PendingReward&) {
         ClaimWhileTheDatabaseRestarts(scene, IsRewardClaimMarked);
         return 1;
     }},
    {"AnotherDeviceTakesTheAccountAndClaimsItWhileTheGamesRequestIsLost",
     [](Scene& scene, const PendingReward& reward) {
         MarkRewardClaim(reward);
         scene.OtherTakesTheAccount();
         EXPECT_EQ(scene.OtherClaimsReward(reward), StatusCode::SUCCESS);
         scene.OtherGrantsCoins(1000);
         // The game takes the account back by the device sync, with the coins that the other device left, and then
         // sends its claim again.
         ClaimAgainAfterAKill(scene.game);
         EXPECT_EQ(scene.server.CountRequests(fmt::format("{} 200 SUCCESS", API_FULL_DEVICE_SYNC.path)), 2);
         EXPECT_EQ(scene.server.CountRequests(fmt::format("{} 200 ALREADY_CLAIMED", API_CLAIM_REWARD.path)), 1);
         EXPECT_EQ(PlayerData::Instance->GetCoins(), StoredValues(scene.server).playerCoins);
         return 0;
     }},
    {"AnotherDeviceClaimsItAfterTheGamesAnswerIsLost",
     [](Scene& scene, const PendingReward& reward) {
         LoseAnswers(scene.game, API_CLAIM_REWARD.path);
         TakeSnapshot(scene.game);
         EXPECT_EQ(scene.OtherClaimsReward(reward), StatusCode::ALREADY_CLAIMED);
         UntilConnected(scene.game);
         TakeSnapshot(scene.game);
         return 1;
     }},
    {"ARestoreHandsAGrantedIdOutAgain",
     [](Scene& scene, const PendingReward& reward) {
         TakeSnapshot(scene.game);
         CollectReward(scene.game);
         // What a restore from a copy older than the reward leaves: the same id names the next reward.
         scene.server.ConnectToDatabase()->Run("UPDATE rewards SET claimed = FALSE, claim_key = NULL WHERE id = ?",
                                               std::stoll(reward.id.Str()));
         UntilConnected(scene.game);
         TakeSnapshot(scene.game);
         return 2;
     }},
};

class RewardClaims : public InTeamWithBob, public testing::WithParamInterface<std::size_t> {};

TEST_P(RewardClaims, GrantOnceAndLeaveNothingMarked)
{
    const RewardCase& row = REWARD_CASES[GetParam()];
    const PendingReward reward = WinStarClash(server);
    ASSERT_EQ(reward.rewardType, PendingRewardType::COINS_1000);
    Scene scene{game, server, bob};
    const int coins = PlayerData::Instance->GetCoins();

    const int grants = row.run(scene, reward);
    EXPECT_EQ(PlayerData::Instance->IsServerRewardStored(), grants > 0);
    EXPECT_FALSE(PlayerData::Instance->UnansweredRewardClaim());
    EXPECT_TRUE(OwnAccount(server).Get(API_SERVER_SNAPSHOT).pendingRewards.empty());
    if (grants > 0) {
        CollectReward(game);
    }
    const int paid = PlayerData::Instance->GetCoins();
    EXPECT_EQ(paid, coins + 1000 * grants + scene.otherCoins);
    for (int start = 0; start < 2; ++start) {
        ComeBack(game);
        TakeSnapshot(game);
        EXPECT_FALSE(PlayerData::Instance->IsServerRewardStored());
    }
    EXPECT_EQ(PlayerData::Instance->GetCoins(), paid);
    // And the server keeps what the game has.
    EXPECT_EQ(StoredValues(server).playerCoins, paid);
}

std::string RewardCaseName(const testing::TestParamInfo<std::size_t>& info)
{
    return std::string{REWARD_CASES[info.param].name};
}

INSTANTIATE_TEST_SUITE_P(Claims, RewardClaims, testing::Range<std::size_t>(0, std::size(REWARD_CASES)), RewardCaseName);

// Lives.

struct LivesCase {
    std::string_view name;
    /// Brings claims of lives through the fault, and answers how many lives were given to the game's player meanwhile.
    int (*run)(Scene& scene);
};

/// Bob, and as many more team mates as it takes, answer a request of the game's player, which then lapses.
void GiveLives(Scene& scene, int count)
{
    TestPlayer own = OwnAccount(scene.server);
    ASSERT_TRUE(own.Get(API_TEAM_REQUEST_HELP).Succeeded());
    for (int giver = 0; giver < count; ++giver) {
        if (giver > 0 && scene.mates.size() < static_cast<std::size_t>(giver)) {
            scene.mates.emplace_back(scene.server, 30).JoinTeam(PlayerKeys::CACHED_TEAM_ID_KEY.Get());
        }
        TestPlayer& mate = giver == 0 ? scene.bob : scene.mates[static_cast<std::size_t>(giver - 1)];
        ASSERT_TRUE(mate.Post(API_TEAM_SEND_HELP, {.userID = own.userId}).Succeeded());
    }
    scene.server.Advance(std::chrono::hours{9});
}

void BobGivesALife(Scene& scene)
{
    GiveLives(scene, 1);
}

const LivesCase LIVES_CASES[] = {
    {"TheAnswerIsLostAfterTheCommit",
     [](Scene& scene) {
         BobGivesALife(scene);
         LoseAnswers(scene.game, API_TEAM_CLAIMLIVES.path);
         TakeSnapshot(scene.game);
         EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 0);
         UntilConnected(scene.game);
         TakeSnapshot(scene.game);
         return 1;
     }},
    {"TheGameIsKilledBetweenTheMarkAndTheSend",
     [](Scene& scene) {
         BobGivesALife(scene);
         MarkLivesClaim();
         ClaimAgainAfterAKill(scene.game);
         return 1;
     }},
    {"TheGameIsKilledBetweenTheAnswerAndItsSave",
     [](Scene& scene) {
         BobGivesALife(scene);
         scene.ServerTakesClaim(MarkLivesClaim(), API_TEAM_CLAIMLIVES);
         ClaimAgainAfterAKill(scene.game);
         return 1;
     }},
    {"TheServerIsKilledAfterTheCommit",
     [](Scene& scene) {
         BobGivesALife(scene);
         scene.KilledServerTakesClaim(MarkLivesClaim(), API_TEAM_CLAIMLIVES);
         ClaimAgainAfterAKill(scene.game);
         return 1;
     }},
    {"TheDatabaseFailsTheClaim",
     [](Scene& scene) {
         BobGivesALife(scene);
         ClaimWhileWritesFail(scene, IsLivesClaimMarked);
         return 1;
     }},
    {"TheCommitIsKeptButTheAnswerIsADatabaseError",
     [](Scene& scene) {
         BobGivesALife(scene);
         scene.ServerTakesClaim(MarkLivesClaim(), API_TEAM_CLAIMLIVES);
         // PostgreSQL answers a repeat that writes nothing even so.
         ClaimWhileWritesFail(scene, IsLivesClaimMarked, true);
         return 1;
     }},
    {"TheDatabaseRestartsAfterTheCommitWhoseAnswerIsLost",
     [](Scene& scene) {
         BobGivesALife(scene);
         ClaimAgainAfterTheDatabaseRestarts(scene, API_TEAM_CLAIMLIVES.path);
         return 1;
     }},
    {"TheDatabaseRestartsWhileTheClaimIsInIt",
     [](Scene& scene) {
         BobGivesALife(scene);
         ClaimWhileTheDatabaseRestarts(scene, IsLivesClaimMarked);
         return 1;
     }},
    {"TwoDevicesTakeTurns",
     [](Scene& scene) {
         // Three requests of five lives each: the game claims, then the other device, then the game.
         std::set<std::string> handed;
         for (int turn = 0; turn < 3; ++turn) {
             GiveLives(scene, Backend::Limits::LIVES_PER_REQUEST);
             if (turn % 2 == 0) {
                 TakeSnapshot(scene.game);
             } else {
                 const auto taken = scene.OtherClaimsLives();
                 EXPECT_EQ(taken.size(), 5u);
                 for (const HelpReward& gift : taken) {
                     handed.insert(gift.helpID.Str());
                 }
             }
         }
         // Whichever claims next, nothing is handed over twice.
         const auto added = PlayerData::Instance->GetHelpRewards().rewards;
         for (const HelpReward& gift : added) {
             EXPECT_TRUE(handed.insert(gift.helpID.Str()).second) << gift.helpID.Str();
         }
         EXPECT_EQ(handed.size(), 15u);
         return 10;
     }},
    {"AnotherDeviceClaimsAfterTheGamesAnswerIsLost",
     [](Scene& scene) {
         BobGivesALife(scene);
         LoseAnswers(scene.game, API_TEAM_CLAIMLIVES.path);
         TakeSnapshot(scene.game);
         EXPECT_THAT(scene.OtherClaimsLives(), testing::IsEmpty());
         UntilConnected(scene.game);
         TakeSnapshot(scene.game);
         return 1;
     }},
    {"ARestoreHandsAnAddedGiftsIdOutAgain",
     [](Scene& scene) {
         BobGivesALife(scene);
         TakeSnapshot(scene.game);
         const std::string added = PlayerData::Instance->GetHelpRewards().rewards.at(0).helpID.Str();
         BobGivesALife(scene);
         const auto database = scene.server.ConnectToDatabase();
         database->Run("DELETE FROM gifts WHERE id = ?", std::stoll(added));
         database->Run("UPDATE gifts SET id = ? WHERE NOT claimed", std::stoll(added));
         TakeSnapshot(scene.game);
         return 2;
     }},
};

class LivesClaims : public InTeamWithBob, public testing::WithParamInterface<std::size_t> {};

TEST_P(LivesClaims, AddEachGiftOnceAndLeaveNothingMarked)
{
    Scene scene{game, server, bob};
    const int given = LIVES_CASES[GetParam()].run(scene);
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), given);
    EXPECT_FALSE(PlayerData::Instance->LivesClaimKey());
    EXPECT_FALSE(OwnAccount(server).Get(API_SERVER_SNAPSHOT).hasHelpRewards);
    ComeBack(game);
    TakeSnapshot(game);
    ASSERT_EQ(PlayerData::Instance->GetHelpRewardsCount(), given);

    // Each life that is collected, until lives are full, is sent on to the server, which then keeps as many.
    const int lives = PlayerData::Instance->GetHealth();
    const int collected = std::min(given, PlayerData::RENEW_MAX_HEALTH - lives);
    GoTo(game, "LivesTab");
    for (int gift = 0; gift < collected; ++gift) {
        game.Tap("Claim");
        game.Advance(1.1);
    }
    EXPECT_EQ(PlayerData::Instance->GetHealth(), lives + collected);
    game.Until([this] { return StoredValues(server).playerLives == PlayerData::Instance->GetHealth(); });
}

std::string LivesCaseName(const testing::TestParamInfo<std::size_t>& info)
{
    return std::string{LIVES_CASES[info.param].name};
}

INSTANTIATE_TEST_SUITE_P(Claims, LivesClaims, testing::Range<std::size_t>(0, std::size(LIVES_CASES)), LivesCaseName);

} // namespace
