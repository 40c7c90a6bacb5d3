#pragma once

#include "board/events/BoardEvent.h"
#include "board/events/PriorityQueue.h"

/// The board's scheduler. An event fires in the first frame that is strictly past its time, so a delay of 0 means
/// the next frame.
class EventMgr : public Component {
public:
    static inline Ref<EventMgr> Instance;

    void Schedule_HitBoardObject(double delay, BoardObject& object, HitType hitType, int hitID);
    void Schedule_DestroyBoardObject(double delay, BoardObject& object);
    void Schedule_DespawnBoardObject(double delay, BoardObject& object);
    void Schedule_SpawnObjectFromStorm(double delay, StormType stormType, BoardTile& tile, ObjectType blockObjectType);
    /// A column is filled once, at the latest time asked for, and input stays locked until just after that.
    void Schedule_FillColumn(double delay, int columnID);

    void CancelAllEvents();
    /// Releases the hits. Those that are already queued still fire.
    void CancelHitEvents();
    void CancelStormSpawns();
    /// Keeps what is queued for an object from reaching it in its next life.
    void ClearBoardObjectEvents(const BoardObject& object);

    bool HasEvents() const { return events.Count() > 0; }

private:
    friend struct Event_FillColumn;

    struct Earlier {
        bool operator()(const BoardEvent* a, const BoardEvent* b) const { return a->executionTime < b->executionTime; }
    };

    void OnCreated() override;
    void Update() override;
    int UpdateOrder() const override;

    void Enqueue(BoardEvent& event, double delay, int objectUID = 0);
    void OnFillFinished();

    PriorityQueue<BoardEvent*, Earlier> events;
    EventPool<Event_HitBoardObject> hitPool;
    EventPool<Event_DestroyBoardObject> destroyPool;
    EventPool<Event_DespawnBoardObject> despawnPool;
    EventPool<Event_SpawnObjectFromStorm> stormSpawnPool;
    EventPool<Event_FillColumn> fillPool;
    /// Fills that are queued, the superseded ones included.
    int eventsRunning = 0;
};
