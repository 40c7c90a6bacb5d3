#pragma once

/// The way from a tile to one of its neighbours.
enum class Direction { UP, LEFT, DOWN, RIGHT, LEFT_UP, LEFT_DOWN, RIGHT_DOWN, RIGHT_UP };
