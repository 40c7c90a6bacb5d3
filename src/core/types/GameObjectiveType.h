#pragma once

/// What a level can ask the player to collect. Level files go by these names.
enum class GameObjectiveType {
    OBJECTIVE_BLOCK_BLUE,
    OBJECTIVE_BLOCK_GREEN,
    OBJECTIVE_BLOCK_PURPLE,
    OBJECTIVE_BLOCK_RED,
    OBJECTIVE_BLOCK_YELLOW,
    OBJECTIVE_ICE,
    OBJECTIVE_BOX,
    OBJECTIVE_BOX_COLOR,
    OBJECTIVE_PIG,
    OBJECTIVE_BEACHBALL,
    OBJECTIVE_CAULDRON,
    OBJECTIVE_EGG,
    OBJECTIVE_BIRD,
    OBJECTIVE_TREE,
    OBJECTIVE_TREE_COLOR,
    OBJECTIVE_QUICKSAND,
    OBJECTIVE_ORANGE_CAGE,
    OBJECTIVE_RACK_CUP,
    OBJECTIVE_RACK_EGG,
    OBJECTIVE_LIGHTBULB,
    OBJECTIVE_CLOCK,
    OBJECTIVE_POISON_SLIME,
    OBJECTIVE_ICE_BOX,
    OBJECTIVE_TV,
};

inline constexpr int GAME_OBJECTIVE_TYPE_COUNT = static_cast<int>(GameObjectiveType::OBJECTIVE_TV) + 1;

/// The enumerator's name; empty for a value that is none.
const char* NameOf(GameObjectiveType type);
