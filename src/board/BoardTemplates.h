#pragma once

#include "board/BoardReferee.h"

#include <memory>

class GameBoard;
class Node;
struct LevelData;
struct LevelDemand;

/// Registers the board's objects and effects with the pools.
void RegisterBoardTemplates();
/// Adds the board to the game scene. It stays empty until `GameBoard::Initialize`.
GameBoard& BuildBoard(Node& sceneRoot, std::unique_ptr<BoardReferee> referee);
/// What the game pool must make ready for a level.
LevelDemand DemandOf(const LevelData& level);
