#pragma once

#include "board/objects/LargeObject.h"

class ParticleGroup;
class Text;

/// No hit hurts it. It counts down as blocks of its colour are cleared anywhere on the board.
class BoardObject_Clock final : public LargeObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::CLOCK;

    BoardObject_Clock() : LargeObject(KIND) {}

    void WindUp(BlockColor color, int count);
    BlockColor ClockColor() const { return clockColor; }
    /// The blocks still to be sent. The number shown lags behind by those in flight.
    int Health() const override { return health; }
    int VisualHealth() const { return visualHealth; }
    int MaxHealth() const { return maxHealth; }

    /// A block has been sent to it.
    void HitClock();
    /// A block has arrived. The last one breaks it.
    void OnBlockReceived();

private:
    void BuildLook() override;

    void UpdateUIHealth();

    BlockColor clockColor = BlockColor::BLUE;
    int health = 0;
    int visualHealth = 0;
    int maxHealth = 0;
    Ref<Text> healthText;
    Ref<Node> healthRotator;
    Ref<ParticleGroup> hitPS;
};
