/*
 * Schedules the board's delayed actions. A Schedule method takes a free event from the pool of its
 * type, fills it in and queues it by time; Update fires what is due and releases it for reuse. An
 * event is free when it is neither busy nor queued. Fills are also counted, so that the groups are
 * marked after the last one.
 */
#include "board/events/EventMgr.h"

#include "board/GameBoard.h"
#include "core/UpdateOrder.h"
#include "core/util/RegisterInstance.h"

#include <stdexcept>

namespace {

// A fill fires in the frame after its time, so the lock has to last a little longer: a delay of
// 0.2 locks for 0.3 s.
constexpr double LOCK_AFTER_FILL = 0.1;

} // namespace

void EventMgr::OnCreated()
{
    RegisterInstance(this);
}

int EventMgr::UpdateOrder() const
{
    return UpdateOrder::EVENT_MGR;
}

void EventMgr::Update()
{
    // The queue is looked at afresh each time round, because an event may schedule or cancel
    // others.
    while (HasEvents() && events.Peek()->executionTime < Time::Now()) {
        BoardEvent& event = *events.Dequeue();
        if (!event.cancelled) {
            Errors::Guard([&event] { event.OnEvent(); });
        }
        event.isQueued = false;
        // Cancelled events are released too; a superseded fill would otherwise stay in the count.
        event.Release();
    }
}

void EventMgr::Enqueue(BoardEvent& event, double delay, int objectUID)
{
    // The queue sorts by this time, so it is set before the event goes in. The flag is cleared
    // because a reused event may still carry it.
    event.executionTime = Time::Now() + delay;
    event.objectUID = objectUID;
    event.cancelled = false;
    event.isBusy = true;
    event.isQueued = true;
    events.Enqueue(&event);
}

void EventMgr::Schedule_HitBoardObject(double delay, BoardObject& object, HitType hitType, int hitID)
{
    Event_HitBoardObject& event = hitPool.Get();
    event.boardObject = object;
    event.hitType = hitType;
    event.hitID = hitID;
    Enqueue(event, delay, object.ObjectUID());
}

void EventMgr::Schedule_DestroyBoardObject(double delay, BoardObject& object)
{
    Event_DestroyBoardObject& event = destroyPool.Get();
    event.boardObject = object;
    Enqueue(event, delay, object.ObjectUID());
}

void EventMgr::Schedule_DespawnBoardObject(double delay, BoardObject& object)
{
    Event_DespawnBoardObject& event = despawnPool.Get();
    event.boardObject = object;
    Enqueue(event, delay, object.ObjectUID());
}

void EventMgr::Schedule_SpawnObjectFromStorm(double delay, StormType stormType, BoardTile& tile,
                                             ObjectType blockObjectType)
{
    Event_SpawnObjectFromStorm& event = stormSpawnPool.Get();
    event.stormType = stormType;
    event.boardTile = &tile;
    event.blockObjectType = blockObjectType;
    Enqueue(event, delay);
}

// Keeps at most one live fill for a column. With a fill due at 5.3 and the time at 5.0, a delay of
// 0.2 changes nothing, while 0.5 cancels it and queues another for 5.5. Both count until they
// leave the queue, so the groups wait for the later one.
void EventMgr::Schedule_FillColumn(double delay, int columnID)
{
    const auto pending = std::ranges::find_if(fillPool.Items(), [columnID](const Event_FillColumn& fill) {
        return fill.isBusy && !fill.cancelled && fill.columnID == columnID;
    });
    if (pending != fillPool.Items().end()) {
        if (pending->executionTime >= Time::Now() + delay) {
            return;
        }
        pending->cancelled = true;
    }
    Event_FillColumn& event = fillPool.Get();
    event.columnID = columnID;
    ++eventsRunning;
    Enqueue(event, delay);
    GameBoard::Instance->BlockInputFor(delay + LOCK_AFTER_FILL);
}

void EventMgr::OnFillFinished()
{
    if (--eventsRunning < 0) {
        throw std::logic_error("Events running negative.");
    }
    if (eventsRunning == 0) {
        GameBoard::Instance->MarkGroups();
    }
}

// Releasing the last fill also marks the groups, from inside this loop and before the queue is
// cleared.
void EventMgr::CancelAllEvents()
{
    for (BoardEvent* event : events.Items()) {
        event->isQueued = false;
        event->Release();
    }
    events.Clear();
}

void EventMgr::CancelHitEvents()
{
    hitPool.StopAllEvents();
}

void EventMgr::CancelStormSpawns()
{
    // Idle events are flagged as well, which does no harm, as Enqueue clears the flag.
    for (BoardEvent& event : stormSpawnPool.Items()) {
        event.cancelled = true;
    }
}

void EventMgr::ClearBoardObjectEvents(const BoardObject& object)
{
    for (BoardEvent* event : events.Items()) {
        // Matched by UID, not by address, since a pooled object keeps its address. An object's UID
        // must not be 0, which stands for events without one.
        if (event->objectUID == object.ObjectUID()) {
            event->cancelled = true;
        }
    }
}
