/*
 * Builds a playable level from a draft or a level file, and checks it on the way. The text is
 * parsed into a JSONLevel, and Import then fills a LevelData step by step, each step relying on
 * the ones before it. Helpers throw plain runtime errors without knowing the level; ParseLevelData
 * adds the number and turns them into LevelImportError, so its callers have one type to catch. The
 * two DEV functions run the same import over a range of levels.
 */
#include "level/data/LevelImporter.h"

#include "board/grid/TileChain.h"
#include "board/objects/ObjectKind.h"
#include "core/util/Log.h"
#include "level/data/LevelContents.h"
#include "level/data/LevelDocument.h"
#include "level/data/Scores.h"
#include "platform/Files.h"
#include "platform/Host.h"

#include <charconv>
#include <climits>

namespace LevelImporter {
namespace {

constexpr int LAST_CHECKED_LEVEL = 250;

struct Colour {
    std::string_view key;
    ObjectType block;
};

constexpr Colour COLOURS[] = {
    {KEY_BLOCK_BLUE, ObjectType::OBJECT_BLOCK_BLUE_NORMAL},
    {KEY_BLOCK_GREEN, ObjectType::OBJECT_BLOCK_GREEN_NORMAL},
    {KEY_BLOCK_PURPLE, ObjectType::OBJECT_BLOCK_PURPLE_NORMAL},
    {KEY_BLOCK_RED, ObjectType::OBJECT_BLOCK_RED_NORMAL},
    {KEY_BLOCK_YELLOW, ObjectType::OBJECT_BLOCK_YELLOW_NORMAL},
};

/// What later levels add to their maximum score, from the highest level down.
struct ScoreAllowance {
    int fromLevel;
    int base;
    int perObjective;
};

// The first row that the level number reaches applies, so the rows must go down. The last one fits
// every level, which ensures that the search in CalculateMaximumScore finds a row to dereference.
constexpr ScoreAllowance SCORE_ALLOWANCES[] = {{80, 9800, 1700}, {25, 6700, 1300}, {6, 2000, 1000}, {INT_MIN, 0, 0}};

std::optional<int> ToInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number within the range of int, so an empty text, "12a" and "+5"
    // all give nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{value} : std::nullopt;
}

int ParseInt(const JSONProperty& property)
{
    if (const auto value = ToInt(property.value)) {
        return *value;
    }
    throw std::runtime_error(fmt::format("{} is no integer: \"{}\"", property.name, property.value));
}

bool ParseBool(const JSONProperty& property)
{
    std::string text = property.value;
    // The letter is taken as unsigned char because tolower is undefined for the negative values
    // that a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text != "true" && text != "false") {
        throw std::runtime_error(fmt::format("{} is neither True nor False: \"{}\"", property.name, property.value));
    }
    return text == "true";
}

/// By name or by number.
template <class Enum, int COUNT>
Enum ParseEnum(std::string_view text)
{
    // Built once for each enum, on first use. The keys are views, so the names from NameOf must
    // stay in memory.
    static const auto byName = [] {
        std::unordered_map<std::string_view, Enum> values;
        for (int value = 0; value < COUNT; ++value) {
            values.emplace(NameOf(static_cast<Enum>(value)), static_cast<Enum>(value));
        }
        return values;
    }();
    if (const auto found = byName.find(text); found != byName.end()) {
        return found->second;
    }
    if (const auto number = ToInt(text); number && *number >= 0 && *number < COUNT) {
        return static_cast<Enum>(*number);
    }
    throw std::runtime_error(fmt::format("Unknown type: \"{}\"", text));
}

void CheckGrid(const JSONLevel& map)
{
    if (map.width != GRID_SIZE || map.height != GRID_SIZE) {
        throw std::runtime_error(fmt::format("The grid is {0} x {1}, not {2} x {2}", map.width, map.height, GRID_SIZE));
    }
    // ReadObjects divides by both sizes, so zero must be refused before it runs.
    if (map.tilewidth <= 0 || map.tileheight <= 0) {
        throw std::runtime_error("The tile size must be above 0");
    }
    if (map.layers.empty()) {
        throw std::runtime_error("There is no layer");
    }
}

void ReadObjects(const JSONLevel& map, LevelData& level)
{
    for (const JSONObject& source : map.layers.front().objects) {
        ImportedObject& object = level.objects.emplace_back();
        object.type = ParseEnum<ObjectType, OBJECT_TYPE_COUNT>(source.type);
        // Pixels become cells. The position is that of the bottom edge, so one tile height comes
        // off y first: with tiles of 64, x 128 and y 192 give column 2 and row 2.
        object.x = source.x / map.tilewidth;
        object.y = (source.y - map.tileheight) / map.tileheight;
        object.importedUUID = static_cast<int>(level.objects.size());
        object.properties = source.properties;
    }
    // Copied now, before ValidateLevelObjects drops the repeated pieces from `objects`.
    level.layer.importedObjects = level.objects;
}

bool IsEnabled(const Colour& colour, const JSONLayer& layer)
{
    // A colour that the layer does not mention is enabled. If it is mentioned more than once, the
    // last value counts.
    bool enabled = true;
    for (const JSONProperty& property : layer.properties) {
        if (property.name == colour.key) {
            enabled = ParseBool(property);
        }
    }
    return enabled;
}

void ReadSettings(const JSONLayer& layer, LevelData& level)
{
    for (const JSONProperty& property : layer.properties) {
        if (property.name == KEY_EGG_RACK_SINGLE_COLOR && !property.value.empty()) {
            level.isEggRackSingleColor = ParseBool(property);
        } else if (property.name == KEY_MOVES) {
            // Only checked: the moves come from the table, which the backend can replace.
            ParseInt(property);
        }
    }
    for (const Colour& colour : COLOURS) {
        if (IsEnabled(colour, layer)) {
            level.availableBlockTypes.push_back(colour.block);
        }
    }
    if (level.availableBlockTypes.empty()) {
        throw std::runtime_error("No colour is enabled");
    }
}

// Type and count are separate properties and may come in either order. The count decides whether
// the slot is used: a type without one adds nothing, and neither does a count of -1, which equals
// UNSET.
void ReadObjectiveSlot(const JSONLayer& layer, int slot, LevelData& level)
{
    GameObjectiveType type{};
    int count = GameObjective::UNSET;
    for (const JSONProperty& property : layer.properties) {
        if (property.value.empty()) {
            continue;
        }
        if (property.name == KEY_OBJECTIVES[slot]) {
            type = ParseEnum<GameObjectiveType, GAME_OBJECTIVE_TYPE_COUNT>(property.value);
        } else if (property.name == KEY_OBJECTIVE_COUNTS[slot]) {
            count = ParseInt(property);
        }
    }
    if (count != GameObjective::UNSET) {
        level.objectives.emplace_back(type, count);
    }
}

void ReadObjectives(const JSONLayer& layer, LevelData& level)
{
    for (int slot = 0; slot < MAX_OBJECTIVES; ++slot) {
        ReadObjectiveSlot(layer, slot, level);
    }
    // Runs after the slots, whose colour objectives it keeps, and before the limit, which covers
    // both kinds: two colours and three obstacle families make five, one too many.
    LevelContents::ComputeObjectives(level);
    if (std::ssize(level.objectives) > MAX_OBJECTIVES) {
        throw LevelImportError(
            fmt::format("Too many objectives: {} Level: {}", level.objectives.size(), level.levelNumber));
    }
    level.isQuicksandPresent = level.HasObjective(GameObjectiveType::OBJECTIVE_QUICKSAND);
    level.isLightbulbPresent = level.HasObjective(GameObjectiveType::OBJECTIVE_LIGHTBULB);
}

// The order of the steps matters. Objects are validated before they are counted, ReadSettings
// supplies the colours and the egg rack flag for the objectives, and the score comes last because
// it sums over the objectives.
LevelData Import(const JSONLevel& map, int levelNumber)
{
    CheckGrid(map);
    LevelData level;
    level.levelName = fmt::format("Level {}", levelNumber);
    level.levelNumber = levelNumber;
    level.width = map.width;
    level.height = map.height;
    ReadObjects(map, level);
    LevelContents::ValidateLevelObjects(level);
    ReadSettings(map.layers.front(), level);
    ReadObjectives(map.layers.front(), level);
    level.moves = LevelData::GetMovesForLevel(levelNumber);
    level.maxScore = CalculateMaximumScore(level);
    return level;
}

bool Collide(const ImportedObject& a, const ImportedObject& b)
{
    const auto isCage = [](const ImportedObject& object) {
        return object.type == ObjectType::OBJECT_ORANGE_CAGE_FRONT;
    };
    // Addresses are compared so that an object does not collide with itself. A cage front may
    // share its cell with one other occupant, but two cage fronts or two other objects collide.
    return &a != &b && a.x == b.x && a.y == b.y && !IsGroundType(a.type) && !IsGroundType(b.type) &&
           isCage(a) == isCage(b);
}

// Finds different objects in one cell; ValidateLevelObjects refuses only equal types there and
// lets these through.
void CheckOccupants(const LevelData& level)
{
    for (const ImportedObject& first : level.objects) {
        for (const ImportedObject& second : level.objects) {
            if (Collide(first, second)) {
                throw LevelImportError(level.levelNumber,
                                       fmt::format("Duplicated objects on x/y: {}, {} Type: {} {} {}", first.x, first.y,
                                                   NameOf(first.type), second.importedUUID, first.importedUUID));
            }
        }
    }
}

} // namespace

LevelData LoadLevelData(int levelNumber)
{
    // A draft takes precedence over the file of the same number and goes through the same parsing.
    if (const auto draft = Drafts->find(levelNumber); draft != Drafts->end()) {
        return ParseLevelData(draft->second, levelNumber);
    }
    const platform::Files& files = *platform::Current().files;
    const auto document = files.Read(files.AssetPath(fmt::format("Levels/{}.json", levelNumber)));
    if (!document) {
        throw LevelImportError(levelNumber, "Its file cannot be read. Build or install the game again.");
    }
    return ParseLevelData(*document, levelNumber);
}

LevelData ParseLevelData(std::string_view document, int levelNumber)
{
    try {
        return Import(JSONLevel::Parse(document), levelNumber);
    } catch (const LevelImportError&) {
        // Has to be caught ahead of std::exception, its base, or the message would get the level
        // prefix a second time.
        throw;
    } catch (const std::exception& error) {
        throw LevelImportError(levelNumber, error.what());
    }
}

int CalculateMaximumScore(const LevelData& level)
{
    const ScoreAllowance& allowance = *std::ranges::find_if(
        SCORE_ALLOWANCES, [&level](const ScoreAllowance& row) { return level.levelNumber >= row.fromLevel; });
    // Level 30 with two objectives starts from 6700 + 2 * 1300 = 9300, and each objective adds its
    // score times its starting count. As a double, a large sum reaches the clamp below instead of
    // overflowing an int.
    double sum = allowance.base;
    for (const GameObjective& objective : level.objectives) {
        sum += static_cast<double>(Scores::GetScore(objective.type)) * objective.startCount + allowance.perObjective;
    }
    const int maxScore = static_cast<int>(std::clamp<double>(sum, 1, INT_MAX));
    Logs::Debug("Obliczylem Max Score: {}", maxScore);
    return maxScore;
}

// Import errors are not caught here, so the check stops at the first level that fails.
void DEV_IMPORTED_LEVELS_CHECK()
{
    Logs::Info("DEV IMPORTED LEVEL CHECK");
    for (int number = 1; number <= LAST_CHECKED_LEVEL; ++number) {
        Logs::Info("Checking level: {}", number);
        CheckOccupants(LoadLevelData(number));
    }
}

void DEV_FIND_LEVELS_WITH_OBJECT(std::span<const ObjectType> types)
{
    Logs::Info("FINDING LEVELS WITH OBJECTS");
    // With an empty list no type matches, so no level is reported.
    const auto isWanted = [types](ObjectType type) { return std::ranges::find(types, type) != types.end(); };
    for (int number = 1; number <= LAST_CHECKED_LEVEL; ++number) {
        if (LoadLevelData(number).GetTilesCount(isWanted) > 0) {
            Logs::Info("FOUND LEVEL: {}", number);
        }
    }
}

} // namespace LevelImporter

// The prefix and the number become part of what(), so the reason need not name the level.
LevelImportError::LevelImportError(int levelNumber, std::string_view reason)
    : std::runtime_error(fmt::format("ERROR IN LEVEL: {} {}", levelNumber, reason))
{}
