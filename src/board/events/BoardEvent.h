#pragma once

#include "board/objects/BoardObject.h"
#include "board/objects/StormType.h"

#include <deque>

/// Something that the board does later. Events are pooled and reused.
struct BoardEvent {
    virtual ~BoardEvent() = default;
    virtual void OnEvent() = 0;
    virtual void OnFinishedBusy() {}

    /// Ends its use, once.
    void Release();

    double executionTime = 0;
    /// Of the object that it concerns; 0 for none.
    int objectUID = 0;
    /// It stays queued, but does nothing when it is due.
    bool cancelled = false;
    bool isBusy = false;
    /// A released event can still be waiting in the queue, and must not be reused until it has left.
    bool isQueued = false;
};

struct Event_HitBoardObject final : BoardEvent {
    void OnEvent() override;

    Ref<BoardObject> boardObject;
    HitType hitType = HitType::PLAYER;
    int hitID = 0;
};

struct Event_DestroyBoardObject final : BoardEvent {
    void OnEvent() override;

    Ref<BoardObject> boardObject;
};

struct Event_DespawnBoardObject final : BoardEvent {
    void OnEvent() override;

    Ref<BoardObject> boardObject;
};

struct Event_SpawnObjectFromStorm final : BoardEvent {
    void OnEvent() override;

    StormType stormType = StormType::ROCKETS;
    BoardTile* boardTile = nullptr;
    /// Of the block that the storm took from the tile.
    ObjectType blockObjectType = ObjectType::OBJECT_BLOCK_BLUE_NORMAL;
};

struct Event_FillColumn final : BoardEvent {
    void OnEvent() override;
    void OnFinishedBusy() override;

    int columnID = 0;
};

template <class T>
class EventPool {
public:
    /// The first free event; the pool grows when there is none.
    T& Get()
    {
        const auto free = std::ranges::find_if(pool, [](const T& event) { return !event.isBusy && !event.isQueued; });
        return free == pool.end() ? pool.emplace_back() : *free;
    }

    void StopAllEvents()
    {
        for (T& event : pool) {
            event.Release();
        }
    }

    std::deque<T>& Items() { return pool; }

private:
    static constexpr int POOL_COUNT = 50;

    std::deque<T> pool = std::deque<T>(POOL_COUNT);
};
