/*
 * Checks what a player sees and hears, on boards that are really drawn. Frame tests take a
 * screenshot and sample colours at positions in the world. The sound test acts out a table of
 * small boards and looks for the names each must have played. The last test runs one particle
 * effect by itself, outside the play of the board.
 */
#include "board/BoardAssets.h"
#include "board/effects/InterfaceEffects.h"
#include "core/screen/TransformUtils.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

const Driver::Options DRAWN{.launch = {.size = {540, 960}}, .draws = true};

// Turns a point in the world into a pixel by way of percentages of the screen. Percentages count
// upwards from the bottom and image rows downwards from the top, hence the subtraction: 75 percent
// up an image 960 high is row 240. The point must lie inside the picture.
platform::Rgba PixelAt(const platform::Image& image, Vec2 point)
{
    const int x = static_cast<int>(TransformUtils::XToPercent(point.x) * image.width / 100);
    const int y = static_cast<int>((100 - TransformUtils::YToPercent(point.y)) * image.height / 100);
    const std::uint8_t* pixel = &image.pixels[(y * image.width + x) * platform::Image::BYTES_PER_PIXEL];
    return {pixel[0], pixel[1], pixel[2]};
}

using Act = std::function<void(TestBoard&)>;

void Tap(TestBoard& board)
{
    board->ClickTile(board.Tile(0, 0));
}

// Captures the power by value, because the returned function is run long after this call has
// ended.
Act Use(UserPowerType power)
{
    return [power](TestBoard& board) { board->SpawnUserPower(board.Tile(0, 0), power); };
}

/// Hits everything on the board once.
void Blast(TestBoard& board)
{
    for (const BoardTile* tile : board->TilesWhere(BoardTile::IsOccupied)) {
        tile->GetBoardObject()->ScheduleHit(0, HitType::ROCKET);
    }
    // Columns count from 1 here. The fills come a tenth of a second after the hits, when the tiles
    // to be filled have been emptied.
    for (int column = 1; column <= GRID_SIZE; ++column) {
        board->ScheduleFill(0.1, column);
    }
}

} // namespace

TEST(Frame, ClosesAroundUnevenNotchesHolesAndTilesThatTouchAtACorner)
{
    // The drawing has single holes, notches of different depth and tiles that meet only
    // diagonally, so that many kinds of corner appear in one picture.
    TestBoard board(LevelFromDrawing({"", " ## ####", " #### ##", " # #####", " # #  # ", " #   #  ", " ### ###"}),
                    DRAWN);
    const platform::Image image = board.Screenshot();
    // Half a tile leads from the centre to the edge, and 10/128 of a tile more onto the rim, about
    // 0.58 in all.
    constexpr float TO_RIM = 0.5f + 10.0f / 128;
    for (const BoardTile* tile : board->PlayableTiles()) {
        for (const Direction side : BoardTile::SIDES) {
            const BoardTile& beyond = *tile->GetNeighbourAt(side);
            // One tile long and parallel to an axis, so swapping its two parts below gives a
            // vector along the side.
            const Vec2 outwards = beyond.position - tile->position;
            // Off the middle of the side, where a stud would hide a gap.
            const Vec2 aside = Vec2(outwards.y, outwards.x) * 0.2f;
            // Sides shared with another playable tile have no rim and pass at once. Everywhere
            // else the pixel must be bright.
            EXPECT_TRUE(beyond.isPlayableTile || PixelAt(image, tile->position + outwards * TO_RIM + aside).r > 220)
                << tile->xIndex << ", " << tile->yIndex;
        }
    }
}

TEST(Frame, AnEmptyTileShowsANavyWell)
{
    // The box above keeps the lower tile empty, since nothing can fall past it.
    TestBoard board(LevelFromDrawing({"#", "."}), DRAWN);
    const platform::Rgba well = PixelAt(board.Screenshot(), board.Tile(0, 1).position);
    EXPECT_GT(well.b, 2 * std::max(well.r, well.g));
}

// Many of these are played by the effects, which only a drawn run has.
TEST(Sounds, EveryShowOnTheBoardIsHeard)
{
    struct Show {
        Drawing rows;
        Act act;
        // Names separated by spaces, without their "fx/" prefix. Each of them must be heard, in
        // any order, and other sounds may play as well.
        std::string sounds;
    };
    const Show shows[] = {
        {{"rg"}, Tap, "BLOCK_SHAKE"},
        {{"rr", "lg"}, Tap, "LIGHTBULB_ON"},
        {{"rr L ~g", "bb   gb"}, Tap, "BLOCK_BREAK LIGHTBULB_OFF QUICKSAND_SPREAD"},
        {{"rrrrr"}, Tap, "GAME_COMBO_JOIN"},
        {{"-gO"}, Tap, "GAME_ROCKET GAME_BARREL"},
        {{"Rr"}, Tap, "STORM_ELECTRIC GAME_STARNORMAL_LOADING STORM_ELECTRIC_ITEM GAME_STARNORMAL_EXPLOSION"},
        {{"-|"}, Tap, "GAME_DOUBLEROCKET_CHARGING GAME_ROCKET"},
        {{"OO"}, Tap, "GAME_DOUBLEBARREL_CHARGING GAME_DOUBLEBARREL_EXPLOSION"},
        {{"-O"}, Tap, "GAME_ROCKETBARREL_CHARGING GAME_ROCKETBARREL_EXPLOSION"},
        {{"ROr"}, Tap, "GAME_STARNORMAL_LOADING GAME_STARNORMAL_EXPLOSION GAME_BARREL"},
        {{"RBr"}, Tap, "STORM_ELECTRIC GAME_STARBIG_LOADING GAME_STARBIG_EXPLOSION"},
        {{"r"}, Use(UserPowerType::WAND), "GAME_WAND_FLYING GAME_WAND_EXPLOSION BLOCK_BREAK"},
        {{"r"}, Use(UserPowerType::BOOMERANG), "GAME_BOOMERANG"},
        {{"r"}, Use(UserPowerType::BOWLING_BALL), "GAME_BOWLINGBALL_FALL GAME_BOWLINGBALL_EXPLOSION"},
        {{"rrg"}, Use(UserPowerType::SHUFFLE), "GAME_SHUFFLE"},
        {{"r"},
         [](TestBoard& board) { board->SpawnHittingBolts(); },
         "PRE_GAME_BOOSTER_SHOW_1 STORM_ELECTRIC STORM_ELECTRIC_ITEM"},
        {{"r"},
         [](TestBoard& board) { board->SpawnColoringCookie(); },
         "PRE_GAME_BOOSTER_SHOW_1 STORM_ELECTRIC SPLASH SPLASH_POP"},
        {{"rrrr"},
         [](TestBoard& board) { board->AddBoosters({.total = {.rockets = 1}, .withAdBoosters = true}); },
         "MOVES_COMBO_SPAWN UI_SPARKS1"},
        {{"r#12IX~^v", "fslLteEor", "U$"},
         Blast,
         "GAME_BOX_EXPLOSION CHAINS_HIT CHAINS_BREAK GAME_ICE_EXPLOSION ICE_BOX_CRACK QUICKSAND_EXPLOSION "
         "GAME_TREE_EXPLOSION GAME_PIG_EXPLOSION GAME_BIRD_EXPLOSION SLIME_BOTTLE_BREAK_1 SLIME_BOTTLE_BREAK_2 "
         "SLIME_BREAK LIGHTBULB_ON LIGHBULB_BREAK TV_ON TV_OFF GAME_EGG_EXPLOSION EGG_BIRD_JUMP BEACHBALL_EXPLOSION "
         "GAME_CAULDRON_FLY ORANGE_CAGE_EXPLOSION"},
        {{"ccnn@@r", "ccnn@@r"},
         [](TestBoard& board) {
             // These objects take several hits, a cup or an egg breaking before its rack does.
             // Settling in between lets one blast finish before the next.
             for (int blast = 0; blast < 3; ++blast) {
                 Blast(board);
                 board.Settle();
             }
         },
         "CUP_RACK_CUP_EXPLOSION CUP_RACK_EXPLOSION EGG_RACK_EGG_EXPLOSION EGG_RACK_EXPLOSION TICK_CLOCK CLOCK_BREAK"},
    };
    for (const Show& show : shows) {
        // One set of options serves all the shows, and each gets a new board.
        const DrawnLevelOptions options{
            .colors = "rp", .cages = {{0, 0}}, .properties = {{"color", "RED"}, {"count", "2"}}};
        TestBoard board(LevelFromDrawing(show.rows, options), DRAWN);
        show.act(board);
        // Long enough for slow effects such as charging and flying to reach their last sound.
        board.Advance(8);
        std::istringstream names(show.sounds);
        for (std::string name; names >> name;) {
            // Some sounds are one of a numbered set.
            EXPECT_THAT(board.Sounds(), testing::Contains(testing::MatchesRegex("fx/" + name + "(_[2-4])?")));
        }
    }
}

TEST(MovesMovingParticles, PullsItsParticlesToTheTarget)
{
    TestBoard board(LevelFromDrawing({"#"}), DRAWN);
    Node& node = Scenes::Root().AddChild("Swarm");
    // A single burst of five particles at time zero.
    auto& system = node.Add<ParticleSystem>(Emitter{.sprites = {"fx/dot"}, .bursts = {{0, 5}}});
    auto& pull = node.Add<MovesMovingParticles>();
    pull.target = Scenes::Root().AddChild("Target");
    pull.target->SetPosition({2, 3});
    pull.Activate(2);
    // Three quarters of the two seconds the pull was activated for, by which time the particles
    // must already have gathered.
    board.Advance(1.5);
    // Without particles the loop would check nothing and the test would pass for no reason.
    ASSERT_FALSE(system.Particles().empty());
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        EXPECT_LT(glm::distance(particle.position, Vec2(2, 3)), 0.05f);
    }
}
