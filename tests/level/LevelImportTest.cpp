/*
 * Checks how a Tiled map in JSON becomes LevelData, and which maps are refused. Most tests draw a
 * board with Map, alter the JSON with Place or Set, and pass it to Import, which runs the importer
 * on the map's text. The level number travels beside the map, because moves and maximum score
 * depend on it. The last test needs no map and asks for a level's moves directly.
 */
#include "level/data/LevelImporter.h"
#include "online/packets/LevelPackets.h"
#include "player/PlayerData.h"
#include "support/Game.h"
#include "support/board/LevelDocuments.h"

#include <gmock/gmock.h>

namespace {

using enum GameObjectiveType;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class LevelImport : public testing::Test {
protected:
    static json Map(const Drawing& rows, const DrawnLevelOptions& options = {})
    {
        return DocumentOf(LevelFromDrawing(rows, options));
    }
    static LevelData Import(const json& map, int number = 7)
    {
        return LevelImporter::ParseLevelData(map.dump(), number);
    }

    static void Place(json& map, const char* type, int column, int row)
    {
        // A tile object's y is its lower edge, hence row + 1: column 2, row 1 gives x 96 and y 96,
        // and row -1 gives y 0.
        map["layers"][0]["objects"].push_back({{"type", type}, {"x", column * 48}, {"y", (row + 1) * 48}});
    }

    static void Set(json& map, const char* name, const json& value)
    {
        // Appends without looking for an entry of the same name. After the properties have been
        // erased, the missing key starts as null and push_back turns it into an array.
        map["layers"][0]["properties"].push_back({{"name", name}, {"value", value}});
    }

    static std::vector<std::pair<GameObjectiveType, int>> Objectives(const LevelData& level)
    {
        std::vector<std::pair<GameObjectiveType, int>> counts;
        for (const GameObjective& objective : level.objectives) {
            counts.emplace_back(objective.type, objective.count);
        }
        return counts;
    }

    // Made anew for each test, so attempts set on the player by one test do not change the moves
    // that another expects.
    Game game;
};

TEST_F(LevelImport, ObstacleObjectivesComeFromTheBoardAndFollowTheColours)
{
    json map =
        Map({"Unn#2", "rnn#r"}, {.colors = "rgb", .objectives = {{OBJECTIVE_BOX, 12}, {OBJECTIVE_BLOCK_RED, 20}}});
    // The 3 boxes found on the board replace the 12 asked for, while the 20 red blocks are kept as
    // given and come first.
    EXPECT_THAT(Objectives(Import(map)), ElementsAre(Pair(OBJECTIVE_BLOCK_RED, 20), Pair(OBJECTIVE_BOX, 3),
                                                     Pair(OBJECTIVE_CAULDRON, 3), Pair(OBJECTIVE_RACK_EGG, 3)));

    Set(map, "EGG_RACK_SINGLE_COLOR", "tRUE");
    EXPECT_EQ(Import(map).GetObjectiveCount(OBJECTIVE_RACK_EGG), 5);
    // The clock covers four tiles but counts once, whereas the two ~ tiles count as 2.
    EXPECT_THAT(Objectives(Import(Map({"@@cc~l", "@@cc~r"}))),
                ElementsAre(Pair(OBJECTIVE_QUICKSAND, 2), Pair(OBJECTIVE_RACK_CUP, 9), Pair(OBJECTIVE_LIGHTBULB, 1),
                            Pair(OBJECTIVE_CLOCK, 1)));
}

TEST_F(LevelImport, ReadsTheTypedPropertiesThatAMapEditorWrites)
{
    json map = Map({"rr"});
    map["layers"][0].erase("properties");
    Set(map, "BLOCK_GREEN", false);
    Set(map, "MOVES", 3);
    Set(map, "OBJECTIVE1", "OBJECTIVE_BLOCK_RED");
    Set(map, "OBJECTIVE2_COUNT", 15);

    const LevelData level = Import(map, 9);
    // Only green is switched off; colours that the properties do not mention stay on, which leaves
    // four of five.
    EXPECT_EQ(level.availableBlockTypes.size(), 4);
    // The map says 3, but the moves come from the table, which has 42 for level 9.
    EXPECT_EQ(level.moves, 42);
    // The red goal has a type but no count and is dropped. The count of 15 has no type and goes to
    // blue blocks.
    EXPECT_THAT(Objectives(level), ElementsAre(Pair(OBJECTIVE_BLOCK_BLUE, 15)));
}

TEST_F(LevelImport, KeepsTheFirstOfRepeatedGroundPieces)
{
    json map = Map({"."});
    Place(map, "BG_CENTER_LEFT", 1, 1);
    Place(map, "BG_UP", 1, 0);
    Place(map, "BG_UP", 1, 0);
    Place(map, "BG_LEFT", 1, 0);

    const LevelData level = Import(map);
    std::vector<int> kept;
    std::ranges::transform(level.objects, std::back_inserter(kept), &ImportedObject::importedUUID);
    // Pieces are numbered from 1 in reading order. Number 2 loses to the drawn ground on its cell
    // and 4 repeats 3, but 5 shares that cell with another type and stays. The layer still lists
    // all five.
    EXPECT_THAT(kept, ElementsAre(1, 3, 5));
    EXPECT_EQ(level.layer.importedObjects.size(), 5);
}

TEST_F(LevelImport, RefusesWhatTheBoardCannotHoldAndSaysWhy)
{
    // The grid is 11 by 11 with indices 0 to 10, so column 11 and row -1 miss it and row 10 lies
    // on its outer ring.
    const std::pair<const char*, std::function<void(json&)>> cases[] = {
        {"10 x 11", [](json& map) { map["width"] = 10; }},
        {"tile size", [](json& map) { map["tileheight"] = 0; }},
        {"no layer", [](json& map) { map["layers"].clear(); }},
        {"no playable tile", [](json& map) { map["layers"][0]["objects"].clear(); }},
        {"No colour", [](json& map) { Set(map, "BLOCK_PURPLE", "False"); }},
        {"BLOCK_RED", [](json& map) { Set(map, "BLOCK_RED", "yes"); }},
        {"MOVES", [](json& map) { Set(map, "MOVES", "many"); }},
        {"outside the grid", [](json& map) { Place(map, "BG_UP", 11, 3); }},
        {"outside the grid", [](json& map) { Place(map, "BG_UP", 3, -1); }},
        {"outer ring", [](json& map) { Place(map, "BG_CENTER_MID", 3, 10); }},
        {"cannot be placed", [](json& map) { Place(map, "OBJECT_STORM_NORMAL", 1, 1); }},
        {"object_pig", [](json& map) { Place(map, "object_pig", 1, 1); }},
        {"Duplicated BoardObjects on x/y: 2, 1 Type: OBJECT_ICE1", [](json& map) { Place(map, "OBJECT_ICE1", 2, 1); }},
        {"Too many objectives: 5", [](json& map) { map = Map({"#I$eo"}); }},
        {"ERROR IN LEVEL", [](json& map) { map = "no map"; }},
    };
    for (const auto& [reason, spoil] : cases) {
        json map = Map({"rI"});
        spoil(map);
        EXPECT_THAT([&map] { Import(map, 77); },
                    testing::ThrowsMessage<LevelImportError>(AllOf(HasSubstr(reason), HasSubstr(": 77"))));
    }
    EXPECT_THROW(LevelImporter::LoadLevelData(601), LevelImportError);
}

TEST_F(LevelImport, TheMaximumScoreGrowsWithTheLevel)
{
    const json map = Map({"rr"}, {.objectives = {{OBJECTIVE_BLOCK_RED, 20}, {OBJECTIVE_BLOCK_BLUE, 20}}});
    // The pairs sit on both sides of each step: the maximum rises at levels 6, 25 and 80 and is
    // flat between them.
    for (const auto& [number, score] :
         {std::pair{5, 32000}, {6, 36000}, {24, 36000}, {25, 41300}, {79, 41300}, {80, 45200}}) {
        EXPECT_EQ(Import(map, number).maxScore, score) << number;
    }
    // Without objectives the maximum is 1, not 0.
    EXPECT_EQ(Import(Map({"rr"}), 3).maxScore, 1);
}

TEST_F(LevelImport, AStuckPlayerGetsMoreMoves)
{
    for (const auto& [attempts, moves] : {std::pair{20, 42}, {21, 45}, {34, 45}, {35, 47}, {44, 47}, {45, 49}}) {
        PlayerData::Instance->SetCurrentLevelAttempts(attempts);
        EXPECT_EQ(LevelData::GetMovesForLevel(9), moves) << attempts;
    }
    EXPECT_EQ(LevelData::GetMovesForLevel(601), 32);
}

} // namespace
