#pragma once

#include <span>

class BoardTile;
class Node;

/// Draws the well and its rim around the playable tiles, whatever their shape. The ground pieces go on top of it.
void AddBoardFrame(Node& parent, std::span<const BoardTile> tiles);
