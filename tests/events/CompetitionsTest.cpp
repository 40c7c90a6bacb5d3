/*
 * Plays the competitions from the menu through to the payout, partly against a TestServer and
 * partly by raising backend replies or changing the player's state by hand. In the server tests a
 * round is finished, a snapshot tells the game what is pending, and the game claims it and keeps
 * it in PlayerData, which the next start turns into a dialog or coins. CurrentStock and the coin
 * count are read before a claim and compared afterwards. The snapshot has to follow the end of the
 * round, or it would have nothing to report.
 */
#include "core/app/ApplicationManager.h"
#include "core/dialogs/MessageDialog.h"
#include "core/files/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "events/EventsSupport.h"
#include "events/competitions/FriendlyFunDialog.h"
#include "events/competitions/HeavenTrialDialog.h"
#include "events/competitions/JoinHeavenTrialDialog.h"
#include "events/competitions/StarWarsDialog.h"
#include "events/rewards/EventRewardDialog.h"
#include "events/rewards/MultiBoxRewardDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "support/CannedBackend.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

using namespace Backend::DataStructures;
using namespace PlayerKeys;
using Backend::StatusCode;
using namespace Backend::ServerInfo;
using server::Competition;
using Texts = std::vector<std::string>;

const GameOptions WITH_POP_UPS{.keepsPopUps = true};

// Coins start at zero, but winning a level may change them, so the tests read the balance again
// just before a reward is due.
Save Player(int level)
{
    return Save().AtLevel(level).WithCoins(0).WithTutorialsSeen().WithNickname("Robin");
}

/// From the top of the screen down.
Texts TextsOf(Game& game, std::string_view path)
{
    std::vector<Node*> nodes = game.FindAll(path);
    // The order in which FindAll returns nodes is not relied on. The y axis points up, so sorting
    // from the greatest y puts the top row first: rows at 300 and 500 come out as 500, 300.
    std::ranges::sort(nodes, std::greater(), [](const Node* node) { return node->Position().y; });
    Texts texts;
    for (const Node* node : nodes) {
        texts.push_back(node->GetInChildren<Text>()->GetText());
    }
    return texts;
}

void TakeSnapshot(Game& game)
{
    // The reply is handled while the game advances, so checking PlayerData without that half
    // second would see the state from before the snapshot.
    Backend::API::RequestServerState();
    game.Advance(0.5);
}

/// Ends the round, lets the game claim its reward, and kills the game before that has been shown.
void ClaimAndCrash(Game& game, TestServer& server, Competition competition)
{
    server.FinishRound(competition);
    TakeSnapshot(game);
    // The kill comes half a second of game time after the request, so whatever the next start
    // shows must already have been saved by then.
    game.KillAndRestart();
    game.UntilMenu();
}

void ExpectNothingMoreToClaim(Game& game)
{
    // Taken once, before the loop, so that a second payment at either of the two starts shows up
    // in the final comparison.
    const Stock paid = CurrentStock();
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        game.UntilMenu();
        // Each start waits for the connection before asking for a snapshot. Otherwise the check
        // could pass merely because the server was never asked.
        UntilConnected(game);
        TakeSnapshot(game);
        EXPECT_FALSE(PlayerData::Instance->IsServerRewardStored());
    }
    EXPECT_EQ(CurrentStock(), paid);
}

// Builds a backend reply by hand with nothing but its status set. The other fields keep the
// packet's defaults, and the test fills in those it needs before raising the event.
template <class Packet>
Packet Reply(StatusCode status = StatusCode::SUCCESS)
{
    Packet packet;
    packet.statusCode = status;
    return packet;
}

TEST(Competitions, StarClashRunsFromRankingToOneReward)
{
    TestServer server;
    TestPlayer rival{server, 22};
    rival.SetNickname("Rival");
    // Two wins against the player's one put the rival first and the player second. The places and
    // the prize of 500 checked below all follow from this.
    rival.Win(22, 3);
    rival.Win(23, 3);
    OnlineGame game{server, Player(22), WITH_POP_UPS};
    game.DismissDialogs();
    StartSmallLevel(game);
    game.WinLevelAndLeave();
    game.DismissDialogs();

    game.Tap("StarClash");
    // The dialog can be open before its ranking has arrived, so the wait is for a row and not for
    // the dialog.
    game.UntilShown("StarWarsDialog/Name");
    EXPECT_EQ(TextsOf(game, "StarWarsDialog/Prize"), (Texts{"1000", "500"}));
    EXPECT_EQ(TextsOf(game, "StarWarsDialog/Name").front(), "Rival");
    EXPECT_EQ(game.Text("StarWarsDialog/OwnPlace"), "2");
    EXPECT_EQ(game.Text("StarClash/Position"), "2");

    // Read after the won level, so that the difference below is the prize for second place alone.
    const int coins = PlayerData::Instance->GetCoins();
    ClaimAndCrash(game, server, Competition::StarClash);
    game.UntilDialog<EventRewardDialog>();
    EXPECT_EQ(game.Text("EventRewardDialog/Prize"), "500 Coins");
    Hammer(game, "Continue");
    EXPECT_EQ(PlayerData::Instance->GetCoins(), coins + 500);
    ExpectNothingMoreToClaim(game);
}

TEST(Competitions, FriendlyFunRunsFromScoresToOneReward)
{
    TestServer server{"friendly_fun.target_points = 300"};
    // Otherwise the wins would earn its prize as well.
    server.FinishRound(Competition::StarClash);
    TestPlayer mate{server, 28};
    mate.SetNickname("Mate");
    mate.Win(28, 1, 150'000);
    OnlineGame game{server, Player(28), WITH_POP_UPS};
    game.DismissDialogs();
    // Goes straight to the server under the game's own account, so the score counts without a
    // level being played in the game.
    OwnAccount(server).Win(28, 1, 60'000);

    game.Tap("FriendlyFun");
    game.UntilShown("Member");
    game.Advance(1);
    // One point stands for a thousand of score: 150,000 from the mate and 60,000 from the player
    // make 210 points.
    EXPECT_EQ(game.Text("FriendlyFunDialog/Progress"), "210 / 300");
    EXPECT_EQ(TextsOf(game, "Member/Nickname"), (Texts{"Mate", "You"}));

    ClaimAndCrash(game, server, Competition::FriendlyFun);
    game.UntilDialog<MultiBoxRewardDialog>();
    game.Advance(3);
    // 210 of 300 points is past two thirds of the target but short of the whole, so the second of
    // three rewards is due, and that one has three boxes.
    for (int box = 0; box < 3; ++box) {
        game.Tap("Box");
    }
    game.Advance(2);
    // Worked out before the claim, while the cards can still be read; claiming closes the dialog.
    const Stock expected = WithShown(CurrentStock(), game.FindAll("RewardCard"));
    Hammer(game, "Claim");
    EXPECT_EQ(CurrentStock(), expected);
    ExpectNothingMoreToClaim(game);
}

TEST(Competitions, ARewardWhoseAnswerIsLostIsClaimedAgainAndGrantedOnce)
{
    TestServer server;
    OnlineGame game{server, Player(22), WITH_POP_UPS};
    game.DismissDialogs();
    StartSmallLevel(game);
    game.WinLevelAndLeave();
    game.DismissDialogs();
    server.FinishRound(Competition::StarClash);
    // Kept while the server still lists it, because the stale snapshot further down needs the very
    // same reward.
    const PendingReward reward = OwnAccount(server).Get(API_SERVER_SNAPSHOT).pendingRewards.at(0);
    const Stock before = CurrentStock();

    // From here the server carries out a claim but the game does not hear of it. The empty list
    // two lines down shows that the server regards the reward as handed over.
    LoseAnswers(game, API_CLAIM_REWARD.path);
    TakeSnapshot(game);
    EXPECT_TRUE(OwnAccount(server).Get(API_SERVER_SNAPSHOT).pendingRewards.empty());
    // Once it is connected again, the next snapshot has it claimed again, though the server lists it no longer.
    game.Until([] { return PlayerData::Instance->IsServerRewardStored(); });
    // One request whose answer was lost and one repeat. The game has to remember the unanswered
    // claim itself, as the snapshot no longer mentions it.
    EXPECT_EQ(server.CountRequests(API_CLAIM_REWARD.path), 2);

    game.Restart();
    game.UntilDialog<EventRewardDialog>();
    Hammer(game, "Continue");
    const Stock paid = CurrentStock();
    EXPECT_GT(paid.at("COINS"), before.at("COINS"));

    // A snapshot taken before the claim, which still lists the reward, has it claimed again, and the server agrees.
    UntilConnected(game);
    auto stale = OwnAccount(server).Get(API_SERVER_SNAPSHOT);
    stale.pendingRewards = {reward};
    Backend::API::OnServerSnapshot.Raise(stale);
    game.Advance(0.5);
    // The third request is answered with success as well, so it is the game that must recognise a
    // reward it has already paid and not store it again.
    EXPECT_EQ(server.CountRequests(API_CLAIM_REWARD.path), 3);
    EXPECT_FALSE(PlayerData::Instance->IsServerRewardStored());
    ExpectNothingMoreToClaim(game);
    EXPECT_EQ(CurrentStock(), paid);
}

TEST(Competitions, HeavenTrialRunsFromJoiningToOneReward)
{
    TestServer server;
    server.FinishRound(Competition::StarClash);
    // The rival joins but wins nothing. That makes two rows in the ranking, and a single win is
    // enough to put the player first.
    TestPlayer rival{server, 601};
    JoinHeavenTrialRequest join;
    join.levelNumber = 601;
    rival.Post(Backend::ServerInfo::API_JOIN_HEAVEN_TRIAL, join);
    OnlineGame game{server, Player(601), WITH_POP_UPS};
    game.UntilDialog<JoinHeavenTrialDialog>();
    Hammer(game, "Join");
    game.Until([] { return PlayerData::Instance->IsInHeavenTrial(); });
    game.UntilNoDialog();
    EXPECT_TRUE(game.Shows("Challenge 1"));

    StartSmallLevel(game);
    game.WinLevelAndLeave();
    game.DismissDialogs();
    game.Tap("LevelChest");
    game.UntilShown("HeavenTrialDialog/Name");
    EXPECT_EQ(TextsOf(game, "HeavenTrialDialog/Score").size(), 2u);
    EXPECT_EQ(game.Text("HeavenTrialDialog/OwnPlace"), "1");
    game.DismissDialogs();

    const int coins = PlayerData::Instance->GetCoins();
    server.FinishRound(Competition::HeavenTrial);
    TakeSnapshot(game);
    // The end of a trial is announced by a message, and the player leaves the trial at once. After
    // the kill no reward dialog is awaited: the 1000 coins for first place must be there when the
    // menu is.
    game.UntilDialog<MessageDialog>();
    EXPECT_TRUE(game.Shows("Season Finished"));
    EXPECT_FALSE(PlayerData::Instance->IsInHeavenTrial());
    game.KillAndRestart();
    game.UntilMenu();
    EXPECT_EQ(PlayerData::Instance->GetCoins(), coins + 1000);
    ExpectNothingMoreToClaim(game);
}

TEST(Competitions, ATrialThatEndsWhileALevelIsBeingPreparedStartsNoLevel)
{
    Game game{Player(601).With(IS_IN_HEAVEN_TRIAL, true).With(HEAVENTRIAL_LEVELS_STRING, "5,6")};
    game.Tap("LevelButton");
    game.UntilDialog<LevelPrepareDialog>();
    // Ends the trial behind the open dialog, whose Play button was offered for a trial level.
    // Pressing it must just close the dialog, and the two seconds below leave time for a scene
    // change that should not come.
    PlayerData::Instance->DeactivateHeavenTrial();
    game.Tap("LevelPrepareDialog/Window/Play");
    game.UntilNoDialog();
    game.Advance(2);
    EXPECT_TRUE(ApplicationManager::IsMenuScene());
    game.Tap("LevelButton");
    game.UntilDialog<JoinHeavenTrialDialog>();
}

/// A snapshot that the menu would act on, but for its status.
ServerSnapshot WholeSnapshot(StatusCode status = StatusCode::SUCCESS)
{
    auto snapshot = Reply<ServerSnapshot>(status);
    // The user and the three event statuses are filled in so that a good and a bad snapshot differ
    // in nothing but the status code. No rewards are pending unless a test adds them.
    snapshot.user.emplace();
    snapshot.starClashStatus = snapshot.friendlyFunStatus = snapshot.teamChestStatus = GameEventStatus{};
    return snapshot;
}

TEST(Competitions, AClaimAndGivenLivesAreKeptWhenTheMenuHasBeenLeftMeanwhile)
{
    Game game{Player(22), WITH_POP_UPS};
    CannedBackend backend{game};
    backend.Connect();
    game.DismissDialogs();
    backend.Answer(Backend::ServerInfo::API_TEAM_CLAIMLIVES, {.rewards = {{.helpID = "given"}}});
    ServerSnapshot snapshot = WholeSnapshot();
    snapshot.pendingRewards.push_back({.id = "won", .rewardType = Backend::PendingRewardType::COINS_500});
    snapshot.hasHelpRewards = true;
    // Replies are held back from here until the game scene is up, so both claims are sent from the
    // menu and answered after it has gone. The canned answer has to be set before the snapshot
    // triggers the request.
    backend.Hold(true);
    Backend::API::OnServerSnapshot.Raise(snapshot);
    game.DraftLevel({"bbg", "grr", "yy#"});
    ApplicationManager::Instance->LoadGameScene();
    game.UntilGameScene();
    backend.Hold(false);
    game.Advance(0.5);

    // Killing the game right after the answers shows that both the reward and the given life were
    // saved, and not just held in memory.
    game.KillAndRestart();
    game.UntilDialog<EventRewardDialog>();
    EXPECT_EQ(game.Text("EventRewardDialog/Prize"), "500 Coins");
    EXPECT_EQ(PlayerData::Instance->GetHelpRewardsCount(), 1);
}

TEST(Competitions, AnErrorSnapshotEndsNoTrial)
{
    Game game{Player(601).With(IS_IN_HEAVEN_TRIAL, true).With(HEAVENTRIAL_LEVELS_STRING, "5,6")};
    Backend::API::OnServerSnapshot.Raise(WholeSnapshot(StatusCode::INVALID_DATA));
    EXPECT_TRUE(PlayerData::Instance->IsInHeavenTrial());
    // The same snapshot with a good status does end the trial, which proves that the first one was
    // ignored for its status and not for its content.
    Backend::API::OnServerSnapshot.Raise(WholeSnapshot());
    EXPECT_FALSE(PlayerData::Instance->IsInHeavenTrial());
}

TEST(Competitions, OnlyAWholeMovesTableIsStored)
{
    TestServer server;
    OnlineGame game{server, Player(3)};
    auto snapshot = OwnAccount(server).Get(Backend::ServerInfo::API_SERVER_SNAPSHOT);
    const int version = snapshot.movesVersion;
    std::filesystem::remove(FileUtils::DataPath(FileUtils::MOVES_FILENAME));
    // With the file gone and the version one behind, the snapshot's version is newer and the game
    // has to fetch the table.
    PlayerData::Instance->SetMovesVersion(version - 1);

    const std::string token = PlayerData::Instance->GetAccessToken();
    // The snapshot is raised by hand and so still arrives, while the fetch that follows it is
    // refused. The version must then stay behind, or the missing table would pass for up to date.
    PlayerData::Instance->SetAccessToken("refused");
    Backend::API::OnServerSnapshot.Raise(snapshot);
    game.Advance(0.2);
    EXPECT_FALSE(FileUtils::IsMovesInfoSaved());
    EXPECT_EQ(PlayerData::Instance->MovesVersion(), version - 1);

    PlayerData::Instance->SetAccessToken(token);
    Backend::API::OnServerSnapshot.Raise(snapshot);
    game.Advance(0.2);
    EXPECT_TRUE(FileUtils::IsMovesInfoSaved());
    EXPECT_EQ(PlayerData::Instance->MovesVersion(), version);
}

TEST(Competitions, ARankingThatArrivesWhileQueuedShowsEachPlaceWithItsPrize)
{
    Game game{Player(22)};
    // Occupies the screen so that the ranking dialog has to wait in the queue and receives its
    // data before it is shown.
    game.Open<MessageDialog>("First", "in the queue");
    DialogManager::Show<StarWarsDialog>();
    auto group = Reply<StarClashGroupUsers>();
    for (int position = 1; position <= 30; ++position) {
        group.users.emplace_back().position = position;
    }
    Backend::API::OnStarClashGroupUsersReceived.Raise(group);
    game.Tap("OK");
    game.UntilDialog<StarWarsDialog>();
    // The users carry nothing but a position, so none of them counts as the player and there is no
    // own place to show.
    EXPECT_FALSE(game.IsShown("StarWarsDialog/OwnPlace"));

    auto& list = *game.Find("StarWarsDialog").GetInChildren<ScrollView>();
    // Goes to the end and back: the last places must show no prizes, and the first ones must show
    // theirs again afterwards.
    list.SetOffset(list.MaxOffset());
    EXPECT_EQ(TextsOf(game, "StarWarsDialog/Position").back(), "30");
    EXPECT_EQ(TextsOf(game, "StarWarsDialog/Prize"), Texts{});
    list.SetOffset(0);
    Texts prizes = TextsOf(game, "StarWarsDialog/Prize");
    // Keeps the first four prizes. Were fewer shown, the list would be filled up with empty
    // strings and the comparison would fail.
    prizes.resize(4);
    EXPECT_EQ(prizes, (Texts{"1000", "500", "250", "x5"}));
}

TEST(Competitions, FriendlyFunProgressHasFloorsAndSurvivesATargetOfZero)
{
    struct Case {
        int achieved;
        int required;
        float bar;
        int gifts;
    };
    Game game{Player(28)};
    // 2 of 300 leaves the bar empty, while 20 of 300, really 0.067, is raised to 0.1. One point
    // separates 99 from the first gift at a third, 900 is capped at a full bar with three gifts,
    // and a target of 0 gives an empty bar.
    for (const Case& test : {Case{2, 300, 0, 0}, Case{20, 300, 0.1f, 0}, Case{99, 300, 0.33f, 0},
                             Case{100, 300, 0.3333f, 1}, Case{900, 300, 1, 3}, Case{5, 0, 0, 0}}) {
        SCOPED_TRACE(test.achieved);
        game.Open<FriendlyFunDialog>();
        game.Advance(0.5);
        auto group = Reply<FriendlyFunGroupUsers>();
        group.users.resize(7);
        group.scoreAchieved = test.achieved;
        group.scoreRequired = test.required;
        Backend::API::OnFriendlyFunGroupUsersReceived.Raise(group);
        // Gives the bar and the gifts time to settle, as both are read at their final values.
        game.Advance(2);
        const auto isLit = [](const Node* gift) { return gift->Get<Image>()->color.a > 0.99f; };
        EXPECT_NEAR(game.Find("FriendlyFunDialog/Progress").GetInChildren<Slider>()->Value(), test.bar, 0.001);
        EXPECT_EQ(std::ranges::count_if(game.FindAll("Gift"), isLit), test.gifts);
        // Seven users were sent, but the dialog has five member rows.
        EXPECT_EQ(game.FindAll("Member").size(), 5u);
        game.DismissDialogs();
    }
}

} // namespace
