/*
 * Carries out the board's delayed actions when EventMgr finds them due; those on a board object do
 * nothing if their reference is empty by then.
 */
#include "board/events/BoardEvent.h"

#include "board/GameBoard.h"
#include "board/events/EventMgr.h"
#include "core/pools/GamePool.h"

// The flag falls before the hook runs, so a second Release does nothing and a fill is counted off
// just once.
void BoardEvent::Release()
{
    if (std::exchange(isBusy, false)) {
        OnFinishedBusy();
    }
}

void Event_HitBoardObject::OnEvent()
{
    if (boardObject) {
        boardObject->Hit(hitType, hitID);
    }
}

void Event_DestroyBoardObject::OnEvent()
{
    if (boardObject) {
        GameBoard::Instance->DestroyBoardObject(*boardObject, false, 0);
    }
}

void Event_DespawnBoardObject::OnEvent()
{
    if (boardObject) {
        boardObject->Unparent();
        GamePool::Instance->Despawn(boardObject->GetNode());
    }
}

void Event_SpawnObjectFromStorm::OnEvent()
{
    GameBoard::Instance->SpawnObjectFromStorm(stormType, *boardTile, blockObjectType);
}

void Event_FillColumn::OnEvent()
{
    GameBoard::Instance->Fill(columnID);
}

void Event_FillColumn::OnFinishedBusy()
{
    EventMgr::Instance->OnFillFinished();
}
