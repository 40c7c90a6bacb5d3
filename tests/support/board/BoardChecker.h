#pragma once

#include <string>
#include <vector>

class GameBoard;

/// What must be true of any board, whatever was played on it.
namespace BoardChecker {

/// No lock, event, routine, moving object or flying icon is left.
bool IsAtRest(const GameBoard& board);
/// One line for everything that is wrong with a board at rest.
std::vector<std::string> Problems(GameBoard& board);

} // namespace BoardChecker
