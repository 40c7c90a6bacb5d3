#pragma once

#include "support/autoplay/AutoPlayer.h"

#include <string>

class Game;

struct AttemptResult {
    bool won = false;
    int stars = 0;
    /// Moves were left, but nothing could be tapped.
    bool deadBoard = false;
    /// What was wrong with the board, the first time that anything was.
    std::vector<std::string> violations;
};

/// Taps where the player chooses, on a board that takes a move. False when there is none to make.
bool MakeAutoMove(Game& game, AutoPlayer& player);
/// Plays the running level with the moves that it has, and checks the board after each. It returns as soon as the
/// outcome is known: at the logo of a win, or before more moves are offered.
AttemptResult PlayAttempt(Game& game, AutoPlayer& player);
