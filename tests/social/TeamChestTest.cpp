/*
 * Checks the team chest dialog against canned replies, where a table says which bar, count and
 * text belong to each state, and against a test server, where two players win stars until the
 * chest pays. The first test sets a reply, opens a new dialog and reads it, case by case. The
 * second depends on its order: both wins come before the round is finished, and the prize after
 * it.
 */
#include "SocialGame.h"
#include "events/rewards/OpenTeamChestDialog.h"
#include "social/teams/TeamChestDialog.h"

using namespace Backend::ServerInfo;

TEST_F(Canned, TheTeamChestShowsItsProgressAndTheOwnShare)
{
    // The count stops at the target, so 150 of 100 reads "100 / 100". The bar is not always the
    // plain quotient: 12 of 100 expects 0.15. With the target reached, 3 own stars are
    // congratulated and 2 are not.
    const struct {
        int achieved;
        int required;
        std::optional<int> ownStars;
        float bar;
        const char* count;
        const char* description;
    } cases[] = {
        {0, 100, 0, 0, "0 / 100", "Collect stars to win a Team Chest!"},
        {12, 100, 2, 0.15f, "12 / 100", "Collect stars to win a Team Chest!"},
        {150, 100, 3, 1, "100 / 100", "You made it! Congratulations!"},
        {100, 100, 2, 1, "100 / 100", "You didn't collect 3 stars! Try next time!"},
        {4, 0, std::nullopt, 1, "0 / 0", "You made it! Congratulations!"},
    };
    JoinTeam();
    PlayerData::Instance->SetNextTeamChestTime({.hours = 1});
    PlayerData::Instance->SetTeamChestRunning(true);
    for (const auto& chest : cases) {
        SCOPED_TRACE(chest.count);
        Wire::TeamChestMembers reply{.users = {{.userID = "bob", .nickname = "Bob"}},
                                     .requiredStars = chest.required,
                                     .achievedStars = chest.achieved};
        // Without own stars the reply lists Bob alone, which is another case than an own entry
        // with 0.
        if (chest.ownStars) {
            reply.users.push_back({.userID = CannedBackend::OWN_USER_ID, .teamChestStars = *chest.ownStars});
        }
        backend.Answer(API_TEAM_TEAM_CHEST_MEMBERS, reply);
        game.DismissDialogs();
        game.Open<TeamChestDialog>();
        game.Advance(1.5);
        EXPECT_FLOAT_EQ(game.Find("TeamChestDialog/Progress").GetInChildren<Slider>()->Value(), chest.bar);
        EXPECT_EQ(game.Text("TeamChestDialog/Progress"), chest.count);
        EXPECT_EQ(game.Text("TeamChestDialog/Description"), chest.description);
        EXPECT_TRUE(game.IsShown("TeamChestDialog/Bob"));
    }
}

class SmallTeamChest : public InTeamWithBob {
protected:
    SmallTeamChest() : InTeamWithBob("team_chest.target_stars = 6") {}
};

TEST_F(SmallTeamChest, CountsEveryMembersStarsAndPays)
{
    // Otherwise the wins would earn its prize too, and that one is claimed first.
    server.FinishRound(server::Competition::StarClash);
    bob.Win(30, 3);
    game.Open<TeamChestDialog>();
    game.UntilShown("TeamChestDialog/Bob");
    EXPECT_EQ(game.Text("TeamChestDialog/Progress"), "3 / 6");
    EXPECT_EQ(game.Text("Bob/Stars"), "3");

    // Bob's 3 stars and these 3 make the 6 that the fixture sets as the target.
    OwnAccount(server).Win(20, 3);
    server.FinishRound(server::Competition::TeamChest);
    const int coins = PlayerData::Instance->GetCoins();
    ComeBack(game);
    game.Until([] { return PlayerData::Instance->IsServerRewardStored(); });
    // A stored prize is announced at the next arrival in the menu.
    ComeBack(game);
    // The condition also acts: whenever it is tried, it hides another dialog that stands in front,
    // so that the chest's can come up.
    game.Until([this] {
        if (game.Dialog() && !game.Dialog<OpenTeamChestDialog>()) {
            game.Dialog()->Hide(true);
        }
        return game.Dialog<OpenTeamChestDialog>() != nullptr;
    });
    game.Tap("OpenTeamChestDialog/Open");
    game.Until([coins] { return PlayerData::Instance->GetCoins() > coins; });
}
