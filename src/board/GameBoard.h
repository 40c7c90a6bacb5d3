#pragma once

#include "board/BoardReferee.h"
#include "board/grid/BoardTile.h"
#include "board/grid/TileChain.h"
#include "board/objects/StormType.h"

#include <span>

class BoardObject_Clock;
class BoardObject_TV;
class ColoringCookie;
class HittingBolt;
class ObjectSpawner;
class ShuffleManager;
enum class BlockState;
struct LevelData;

enum class JoinedComboType {
    DOUBLE_ROCKET,
    DOUBLE_SUNBURST,
    ROCKET_SUNBURST,
    STORM_ROCKETS,
    STORM_SUNBURSTS,
    STORM_BIG
};

struct JoinedComboData {
    JoinedComboType type;
    /// Of the first storm in the group.
    ObjectType stormType = ObjectType::OBJECT_STORM_YELLOW;
};

struct BoosterCounts {
    int rockets = 0;
    int barrels = 0;
    int storms = 0;
};

/// The boosters to put on the board at once.
struct BoosterOrder {
    BoosterCounts total;
    /// How many of them are taken from the player's stock as they are placed.
    BoosterCounts fromStock;
    /// Two random boosters come first, as the reward for an advert.
    bool withAdBoosters = false;
    /// All at once rather than one by one, because the timed powers follow.
    bool immediate = false;
};

/// The playing field. Input is locked by time: whatever needs the board to stand still adds an unlock time, and a move
/// ends when the last of them has passed. Times are in seconds from now, and columns count from 1.
class GameBoard : public Component {
public:
    static inline Ref<GameBoard> Instance;

    explicit GameBoard(std::unique_ptr<BoardReferee> referee) : referee(std::move(referee)) {}

    // The level and its grid.

    /// Builds the grid and places the starting objects, once the game pool is ready. `data` must outlive the board.
    void Initialize(const LevelData& data);
    /// Replaces the objects and ends whatever was under way. The grid and the input locks stay.
    void Restart();
    const LevelData& Level() const { return *levelData; }
    BoardReferee& Referee() const { return *referee; }

    BoardTile& TileAt(int x, int y) { return tiles[x * GRID_SIZE + y]; }
    /// Column by column.
    std::span<BoardTile> Tiles() { return tiles; }
    /// In the order of the level file.
    const std::vector<BoardTile*>& PlayableTiles() const { return playableTiles; }
    std::vector<BoardTile*> TilesWhere(const std::function<bool(const BoardTile&)>& test) const;
    /// The tile under a point of the world; null off the grid.
    BoardTile* TileUnder(Vec2 point);
    static bool IsLastPlayableTileInColumn(const BoardTile& tile);
    void AddBorderGraphic(BoardTile& tile, ObjectType borderType);

    /// Lifts the ground and the objects above the dimming of a dialog, and puts them back.
    void BringObjectsToFront();
    void ResetObjectsSortingOrders();

    // The objects.

    /// Each pooled copy makes itself known before it is first used.
    void Register(BoardObject& object);
    /// Every copy that is out of the pool, dead ones on their way back included.
    std::vector<BoardObject*> ObjectsInPlay() const;
    /// The object takes the tile at once; only its picture has to travel.
    static void TransferObject(BoardObject& object, BoardTile& toTile, float time, float delay, EaseType ease);
    /// It leaves its tile at once and returns to the pool after `despawnIn`. The caller asks for the fill.
    void DestroyBoardObject(BoardObject& object, bool withDestroyAnimation, double despawnIn);
    /// Counts a cleared block for its colour and offers it to the clocks. True if one took it.
    bool ReportBlock(ObjectType blockType, const BoardTile& tile);
    /// The first clock of that colour that still wants blocks.
    BoardObject_Clock* FindClockByBlockColor(BlockColor color) const;
    /// A flying block has landed on its target.
    void OnBoardIconMoveCompleted(BoardObject& targetObject);
    void OnTVObjectActivated(const BoardObject_TV& tv);
    void OnQuicksandDestroyed() { quicksandDestroyed = true; }

    /// Staggers the blocks that fly to clocks: each adds to it, and it runs down by itself.
    float boardIconMoveGlobalDelay = 0;

    // The move.

    /// The tile under the pointer; null off the grid.
    BoardTile* GetClickedTile();
    /// Handles a tap at the pointer. True when it made a move.
    bool ClickBoard();
    bool ClickTile(BoardTile& tile);
    /// Clears the group in the middle of the board, as the first tutorial does for the player.
    void ClickCubeTutorial();

    void ScheduleFill(double delay, int column);
    /// Lets the objects of a column fall, and drops new blocks into it.
    void Fill(int column);
    /// Brings the blocks' hints and the combos' glows up to date.
    void MarkGroups();

    // Locks.

    void BlockInputFor(double delay);
    bool GameInputLocked() const { return lockedUntil.has_value(); }
    /// No two blocks of one colour touch, and a shuffle is about to mend that.
    bool InputLockedMovePossibilityCheck() const { return shufflePending; }
    void CheckMovePossibility();
    /// Whether a lock, an event, a routine or a moving object is still to finish.
    bool IsBusy() const;

    /// Raised when the last lock has passed, ahead of the end-of-move rules.
    Event<> InputUnlockedEvent;

    // Combos.

    static int RandomHitID();
    void SpawnCombo_Rocket(BoardTile& onTile, bool horizontal, int hitID);
    void SpawnCombo_SunBurst(BoardTile& onTile);
    void SpawnCombo_Storm(BoardTile& onTile, ObjectType stormObjectType, StormType type);
    /// Puts a rocket or a barrel where a storm took a block.
    void SpawnObjectFromStorm(StormType type, BoardTile& tile, ObjectType blockObjectType);
    static JoinedComboData GetComboType(const std::vector<BoardTile*>& comboTiles);
    int ActiveStorms() const { return activeStorms; }
    /// The combos that a storm made are being fired one by one.
    bool ActivationSequence() const { return activationSequence.has_value(); }

    // Boosters, and the show after a win.

    /// Turns random blocks into combos. Boosters beyond the number of blocks are neither placed nor paid for.
    void AddBoosters(const BoosterOrder& order);
    int GetRemainingBoostersCount() const;
    bool IsThereStarBooster() const;
    int GetScoreFromRemainingBoosters() const;
    int GetScoreFromRemainingMoves() const;
    double GetMovesSequenceTime() const;
    /// Turns the moves that are left into combos, one after another.
    void ActivateRemainingMoves();
    /// Fires every combo on the board in turn.
    void ActivateRemainingBoosters();

    /// Set when the player skips the show: the moves not yet turned into combos stay as they are.
    bool movesSequenceInterrupted = false;

    // Powers.

    /// Takes the power from the player's stock and uses it.
    void SpawnUserPower(BoardTile& clickedTile, UserPowerType type);
    /// These two start at once; await the handle to follow one with the other.
    RoutineHandle SpawnHittingBolts();
    RoutineHandle SpawnColoringCookie();

private:
    struct Booster {
        BoosterType type;
        bool fromStock = false;
        bool fromAd = false;
    };

    struct Activation {
        double nextTime;
        bool ofBarrels;
    };

    void Build() override;
    void OnCreated() override;
    void LateUpdate() override;

    /// Starts a routine that counts as business, and that a restart ends.
    RoutineHandle Run(Routine routine);

    void CreateTiles();
    void PlaceTiles();
    void LinkTiles();
    void SpawnObjectsAndPrepare();
    void SpawnStartingObjects();
    void JoinLargeObject(const BoardTile& cornerTile);
    void GroupTVs();

    bool BlockObjectClicked(BoardTile& tile);
    void ComboClicked(BoardTile& tile);
    void InvokeOuterTiles(BlockColor color);
    void ClearGroup();
    void JoinGroup(BoardTile& onTile, BlockState state);
    Routine BlockJoinCompleted(Ref<ComboBoardObject> combo);
    void ColumnStep(int column);
    void FillColumn(int column, bool immediate);
    BoardTile* GetLowestFreeTile(int column);

    void StepActivationSequence();
    void OnInputUnlocked();
    void HandleDeveloperKeys();
    void SpreadQuicksand();
    void GrowQuicksand(BoardTile& tile);
    void ToggleLightbulbs();
    void MarkBlockChains();
    void MarkComboGlows();
    Routine ScheduleShuffle(double delay);

    /// Hits the occupant, if there is one, and has its column filled.
    void Strike(const BoardTile& tile, double hitDelay, double fillDelay, HitType hitType, int hitID);
    Routine PlayStorm(BoardTile* onTile, ObjectType stormObjectType, StormType type);
    void SweepBoard(int hitID);
    void DrainBlocks(const BoardTile& stormTile, ObjectType stormObjectType, StormType type, int hitID);
    void JoinCombo(BoardTile& onTile);
    Routine JoinCompleted(JoinedComboData comboData, BoardTile* onTile);
    Routine SpawnCombo_DoubleRocket(BoardTile* onTile);
    Routine SpawnCombo_DoubleSunBurst(BoardTile* onTile);
    Routine SpawnCombo_RocketSunBurst(BoardTile* onTile);

    static std::vector<Booster> ListBoosters(BoosterOrder order);
    void AddBooster(const Booster& booster, BoardTile& onTile);
    Routine AddBoosterLater(double delay, Booster booster, BoardTile* onTile);
    Routine SpawnRemainingMovesObject(double delay);

    Routine PlayHittingBolts();
    Routine SpawnHittingBolt(double delay, Ref<BoardObject> objectToHit);
    Routine PlayColoringCookie();
    Routine SpawnCookieDot(double delay, Ref<BoardObject_Block> block, BlockColor newColor);

    std::unique_ptr<BoardReferee> referee;
    const LevelData* levelData = nullptr;
    Ref<ObjectSpawner> spawner;
    Ref<ShuffleManager> shuffleManager;
    Ref<HittingBolt> hittingBolt;
    Ref<ColoringCookie> coloringCookie;
    /// The cookie's shots on their way.
    int cookieDotsFlying = 0;
    Ref<Node> tilesParent;

    std::array<BoardTile, GRID_SIZE * GRID_SIZE> tiles;
    std::vector<BoardTile*> playableTiles;
    /// The world height at which the bowling ball lands.
    float lastTileY = 0;
    std::vector<Ref<BoardObject>> knownObjects;
    std::vector<Ref<BoardObject_Clock>> clocks;
    TileChain chain;
    std::vector<RoutineHandle> routines;

    std::optional<double> lockedUntil;
    /// The locks have passed, and that has not been acted on yet.
    bool inputUnlocked = false;
    bool shufflePending = false;
    bool moveStarted = false;
    bool quicksandDestroyed = false;

    int activeStorms = 0;
    std::optional<Activation> activationSequence;
    std::vector<Ref<BoardObject>> activationSequenceObjects;
};
