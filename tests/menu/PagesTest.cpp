/*
 * Checks how the player moves around the menu: tabs and drags between pages, the top bar, the side
 * panel, the chapter browser and the level button. Gestures are given in percent of the screen,
 * followed by enough time for the movement to settle. Page then reports where the pager has come
 * to rest, and the tests compare that with the page they expect.
 */
#include "core/screen/TransformUtils.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuSidePanel.h"
#include "menu/chapters/ChapterPreviewDialog.h"
#include "menu/chapters/NoMoreLevelsDialog.h"
#include "menu/pager/MenuModule.h"
#include "menu/pager/MenuScroll.h"
#include "menu/settings/RateUsDialog.h"
#include "player/PlayerData.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace {

/// By the given share of the screen's width, about its middle.
void DragAcross(Game& game, float percent)
{
    // The sign gives the direction: 30 goes from 35 to 65 percent, to the right, and -30 from 65
    // back to 35.
    game.Drag(TransformUtils::PercentToXY(50 - percent / 2, 45), TransformUtils::PercentToXY(50 + percent / 2, 45));
    game.Advance(1.5);
}

/// The name on the raised tab, provided that its page fills the screen.
std::string Page(const Game& game)
{
    const MenuScroll& pager = *MenuManager::Instance->menuScroll;
    // The label alone would not reveal a pager stuck half way. The substitute text matches no page
    // name, so such a state fails the comparison.
    return std::abs(pager.Page(pager.CurrentPage()).Position().x) < 0.001f ? game.Text("PageName") : "between two";
}

} // namespace

TEST(Pager, TabsLeadToEveryPage)
{
    Game game;
    EXPECT_EQ(Page(game), "Play");
    for (const std::string name : {"Shop", "Rankings", "Lives", "Team", "Play"}) {
        game.Tap(name + "Tab");
        game.Advance(1.5);
        EXPECT_EQ(Page(game), name);
    }
}

// Four types have a page of their own, and all other values, LIVES included, fall through to the
// lives page. That is why the count and -1 give a page too, and not null.
TEST(Pager, AnyOtherValueThanTheFourFindsTheLivesPage)
{
    using enum MenuModuleType;
    Game game;
    const MenuScroll& pager = *MenuManager::Instance->menuScroll;
    const std::pair<MenuModuleType, MenuModuleType> cases[] = {
        {SHOP, SHOP},
        {LIVES, LIVES},
        {PLAY, PLAY},
        {TEAM, TEAM},
        {LEADERBOARDS, LEADERBOARDS},
        {static_cast<MenuModuleType>(MENU_MODULE_COUNT), LIVES},
        {static_cast<MenuModuleType>(-1), LIVES},
    };
    for (const auto& [asked, found] : cases) {
        const MenuModule* page = pager.GetModuleByType(asked);
        ASSERT_TRUE(page) << static_cast<int>(asked);
        EXPECT_EQ(page->ModuleType(), found) << static_cast<int>(asked);
    }
}

TEST(Pager, ALongDragTurnsOnePageAndNoDragOpensTheChapters)
{
    // Each drag starts from the page where the last one ended, so the order matters. From left to
    // right the pages are Shop, Lives, Play, Team and Rankings. Ten percent springs back, 90
    // percent still turns just one page, and a drag past either end stays there.
    const std::pair<float, const char*> drags[] = {
        {10, "Play"},   {-10, "Play"}, {30, "Lives"}, {30, "Shop"},      {30, "Shop"},
        {-90, "Lives"}, {-30, "Play"}, {-90, "Team"}, {-30, "Rankings"}, {-30, "Rankings"},
    };
    Game game;
    for (const auto& [percent, page] : drags) {
        DragAcross(game, percent);
        EXPECT_EQ(Page(game), page) << percent;
        // A plain tap on the scenery opens the chapters, so the release of a drag must not count
        // as one.
        ASSERT_FALSE(game.Dialog());
    }
}

TEST(Pager, ADialogNeitherMovesItNorLeavesItBetweenPages)
{
    Game game;
    // The finger is 40 percent into a drag when the dialog opens. The pager has to finish on a
    // whole page, and the later drag under the dialog must do nothing, or it would have gone on
    // from Team to Rankings.
    game.Press(TransformUtils::PercentToXY(80, 45));
    game.MoveTo(TransformUtils::PercentToXY(40, 45));
    game.Advance(0.5);
    game.Open<RateUsDialog>();
    game.Release();
    DragAcross(game, -40);
    EXPECT_EQ(Page(game), "Team");
}

TEST(TopBar, TheHeartLeadsToTheShopOnlyWhenLivesAreMissing)
{
    Game game;
    EXPECT_EQ(game.Text("NextLifeTime"), "FULL");
    game.Tap("TopPanel/Lives");
    game.Advance(0.5);
    EXPECT_TRUE(game.Shows("Your lives are full!"));

    PlayerData::Instance->DecreaseHealth();
    game.Tap("TopPanel/Lives");
    game.Advance(1.5);
    EXPECT_EQ(Page(game), "Shop");
    EXPECT_EQ(game.Text("LifeCount"), "4");
    // Only the minutes are compared, because the seconds have been running since the life was
    // lost.
    EXPECT_TRUE(game.Text("NextLifeTime").starts_with("29:"));
}

TEST(TopBar, ReadsTheLivesAgainWhenInfiniteLivesEnd)
{
    Game game{Save().WithInfiniteLives(1)};
    // Set while the count is hidden, so the bar has to read it afresh when the infinite lives end.
    // Eight is also shown as it is, and counts as full.
    PlayerData::Instance->SetHealth(8);
    game.Tap("TopPanel/Lives");
    game.Advance(0.5);
    EXPECT_TRUE(game.Shows("You have unlimited lives!"));
    EXPECT_FALSE(game.IsShown("TopPanel/LifeCount"));

    game.UntilGone("InfiniteLives", 70);
    EXPECT_EQ(game.Text("LifeCount"), "8");
    EXPECT_EQ(game.Text("NextLifeTime"), "FULL");
}

TEST(SidePanel, ClosesTheGapOfAHiddenButton)
{
    Game game;
    MenuSidePanel& panel = MenuManager::Instance->GetNode().AddChild().Add<MenuSidePanel>();
    Node& first = panel.AddButton(ui::Stack());
    Node& second = panel.AddButton(ui::Stack());
    panel.RepositionChildren();
    const Vec2 top = first.Position();
    EXPECT_LT(second.Position().y, top.y);

    first.SetActive(false);
    // Hiding a button does not have to move the others by itself; the panel is laid out again
    // here, and the second button takes the place of the first.
    panel.RepositionChildren();
    EXPECT_EQ(second.Position(), top);
}

TEST(Chapters, OpenFromTheSceneryAndLockWhatLiesAhead)
{
    Game game{Save().AtLevel(50)};
    game.TapAt({});
    game.UntilDialog<ChapterPreviewDialog>();
    EXPECT_EQ(game.Text("ChapterPreviewDialog/Title"), "The Magical Forest");
    EXPECT_FALSE(game.IsShown("ChapterPreviewDialog/Padlock"));
    EXPECT_FALSE(game.IsShown("Previous"));

    // Nine percent is too short to turn the page and 20 is enough. At level 50 the first chapter
    // is open, while the one from level 51 is still locked.
    DragAcross(game, -9);
    EXPECT_EQ(game.Text("FirstLevel"), "Level 1");
    DragAcross(game, -20);
    EXPECT_EQ(game.Text("FirstLevel"), "Level 51");
    EXPECT_TRUE(game.IsShown("ChapterPreviewDialog/Padlock"));

    // Ends because Next disappears on the last page, the one titled "Max Level".
    while (game.IsShown("Next")) {
        game.Tap("Next");
    }
    EXPECT_EQ(game.Text("FirstLevel"), "Max Level");
    game.Tap("Close");
    game.UntilNoDialog();
}

TEST(LevelButton, PastTheLastLevelLeadsToTheHeavenTrial)
{
    Game game{Save().AtLevel(601)};
    game.Tap("LevelButton");
    EXPECT_EQ(game.Dialog()->GetNode().Name(), "JoinHeavenTrialDialog");
    game.DismissDialogs();

    // Past the last level the button depends on the trial: outside it the player is asked to join,
    // and inside it at stage 1000 there is nothing left to play.
    PlayerData::Instance->SetIsInHeavenTrial(true);
    PlayerData::Instance->SetHeavenTrialStageNumber(1000);
    game.Tap("LevelButton");
    game.UntilDialog<NoMoreLevelsDialog>();
}
