#pragma once

#include "monkey/Dice.h"
#include "support/server/TestPlayer.h"

/// The other people on the server: rivals, friends and team mates. The server may refuse whatever they try.
class Neighbours {
public:
    /// Two of them lead a team, and two have social accounts under names that the monkey types.
    Neighbours(const TestBackend& server, int playerLevel, Dice& dice);

    /// One of them does something, often to the running game's player.
    void Stir();
    /// The player's own account joins a team or wins levels, as it would on a second device.
    void PlayElsewhere();

private:
    void Win(TestPlayer& player);

    const TestBackend& server;
    Dice& dice;
    std::vector<TestPlayer> people;
    std::vector<std::string> teams;
};
