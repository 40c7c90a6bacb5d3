/*
 * Checks the order and lifetime of scheduled events: ties in the queue, column fills, and hits
 * that outlive their target or are cancelled. Times are in seconds, and Advance stops the board
 * between events to look at it half way.
 */
#include "board/events/EventMgr.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

TEST(PriorityQueue, BreaksTiesAlwaysTheSameWay)
{
    using Item = std::pair<int, char>;
    PriorityQueue<Item, decltype([](const Item& a, const Item& b) { return a.first < b.first; })> queue;
    // Equal keys do not leave in order of arrival: 'g', added last, comes out before 'a'. The
    // exact order is fixed here because replays depend on it.
    for (const Item& item : {Item{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}, {0, 'e'}, {2, 'f'}, {1, 'g'}}) {
        queue.Enqueue(item);
    }
    std::string order;
    while (queue.Count() > 0) {
        order += queue.Dequeue().second;
    }
    EXPECT_EQ(order, "egabdcf");
}

TEST(Scheduler, AColumnIsFilledOnceAtTheLatestTimeAskedFor)
{
    // Whichever request comes first, the column stays empty at 0.3 and is full by 0.4, after the
    // later time of 0.35.
    for (const auto& [first, second] : {std::pair{0.1, 0.35}, {0.35, 0.1}}) {
        TestBoard board(Drawing{"r"});
        board->DestroyBoardObject(*board.Tile(0, 0).GetBoardObject(), false, 0);
        board->ScheduleFill(first, 2);
        board->ScheduleFill(second, 2);
        board.Advance(0.3);
        EXPECT_EQ(board.Rows(), Drawing{"."});
        board.Advance(0.1);
        EXPECT_EQ(board.Rows(), Drawing{"p"});
        EXPECT_TRUE(board->GameInputLocked());
        board.Advance(0.1);
        EXPECT_FALSE(board->GameInputLocked());
    }
}

TEST(Scheduler, AHitNeverReachesAnObjectInItsNextLife)
{
    TestBoard board(Drawing{"rr"});
    const BoardObject* copy = board.Tile(0, 0).GetBoardObject();
    // The hit is due in two seconds, but the tap clears the block at once. By then the same object
    // is in use again as a purple block, which the old hit must not touch.
    board.Tile(0, 0).GetBoardObject()->ScheduleHit(2, HitType::ROCKET);
    board.Play(0, 0);
    ASSERT_TRUE(copy->IsSpawned());
    EXPECT_FALSE(board.record.reports.contains(GameObjectiveType::OBJECTIVE_BLOCK_PURPLE));
}

TEST(Scheduler, ReleasedHitsStillFireAndAreNotReusedWhileQueued)
{
    TestBoard board(Drawing{"II"});
    board.Tile(0, 0).GetBoardObject()->ScheduleHit(0.5, HitType::ROCKET);
    EventMgr::Instance->CancelHitEvents();
    // Scheduled while the released hit still waits in the queue. If its event were reused, the
    // first block would miss its hit; both must reach 'J'.
    board.Tile(1, 0).GetBoardObject()->ScheduleHit(0.1, HitType::ROCKET);
    board.Settle();
    EXPECT_EQ(board.Rows(), Drawing{"JJ"});
}

TEST(Scheduler, CancellingEverythingLeavesItFitForTheNextMove)
{
    TestBoard board(Drawing{"rr ppp"});
    board->ClickTile(board.Tile(0, 0));
    EventMgr::Instance->CancelAllEvents();
    board.Settle();
    EXPECT_EQ(board.Rows(), Drawing{"rr ppp"});
    board.Play(0, 0);
    EXPECT_EQ(board.Rows(), Drawing{"pp ppp"});
}
