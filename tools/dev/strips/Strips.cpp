/*
 * Films board effects as strips of pictures and checks that they clear up after themselves. Scenes
 * lists what to draw on a quiet board and which action sets off the show. Film plays one scene,
 * copies a screenshot into the strip at each moment, saves it and then counts leftover effects.
 * Run applies it to the chosen scenes, and a problem in one makes the whole command fail.
 */
#include "Commands.h"
#include "board/effects/BoardEffect.h"
#include "board/objects/ComboBoardObject.h"
#include "dev/levels/ContactSheet.h"
#include "engine/scene/Scenes.h"
#include "support/board/TestBoard.h"

#include <CLI/CLI.hpp>

namespace {

using platform::Image;

constexpr platform::Size SCREEN = BOARD_SHOT_SCREEN;
constexpr int COLUMNS = 7;
/// Some effects outlast the move by a few seconds, though they have faded by then.
constexpr double LONGEST_EFFECT = 5;
/// After the tap: quick at first, where most of a show happens, then slower for storms and flights.
constexpr double MOMENTS[] = {0, 0.08, 0.16, 0.24, 0.34, 0.46, 0.6, 0.8, 1.05, 1.4, 1.9, 2.6, 3.5};

/// Things drawn over a quiet board, which has no group anywhere.
struct Scene {
    // Also names the picture file, and is what the prefixes on the command line are compared with.
    std::string name;
    /// Column, row and the things from there to the right.
    std::vector<std::tuple<int, int, std::string>> things;
    // Called once, on a board that has settled; the moments are counted from this call.
    std::function<void(TestBoard&)> act;
    DrawnLevelOptions options;
};

// A chequerboard: cells whose column and row add up to an even number are 'y', the others 'p'.
// Side by side or one above the other, two cells always differ.
Drawing Quiet()
{
    Drawing rows;
    for (int y = 0; y < 9; ++y) {
        std::string row;
        for (int x = 0; x < 9; ++x) {
            row += (x + y) % 2 == 0 ? 'y' : 'p';
        }
        rows.push_back(row);
    }
    return rows;
}

std::function<void(TestBoard&)> Tap(int x, int y)
{
    // The coordinates are captured by value, since the function runs long after Tap has returned.
    return [x, y](TestBoard& board) { board->ClickTile(board.Tile(x, y)); };
}

std::function<void(TestBoard&)> Use(UserPowerType power)
{
    // Column 4, row 4 is the middle of the nine by nine board.
    return [power](TestBoard& board) { board->SpawnUserPower(board.Tile(4, 4), power); };
}

Scene Breaking(const std::string& name, const std::string& obstacle, DrawnLevelOptions options = {})
{
    // Puts the obstacle at column 3 with a pair of b's to its right, and taps the first b. For "#"
    // the row reads "#bb" and the tap goes to 4 + 1 - 1 = 4. The cage passes an empty string, so
    // the pair starts at column 3, the tap goes to 3, and the cage at column 4 covers the second
    // b.
    return {"break-" + name, {{3, 4, obstacle + "bb"}}, Tap(4 + static_cast<int>(obstacle.size()) - 1, 4), options};
}

std::vector<Scene> Scenes()
{
    // Only break-clock uses these; its obstacle is the two by two block of '@'.
    const DrawnLevelOptions clock{.properties = {{"color", "RED"}, {"count", "4"}}};
    // A tap has to hit the cell meant to go off, so it moves with the drawing: in "ccbb" from
    // column 3 the first b is in column 5, hence Tap(5, 4).
    return {
        {"clear", {{3, 4, "bbb"}}, Tap(4, 4)},
        {"rocket", {{4, 4, "-"}}, Tap(4, 4)},
        {"barrel", {{4, 4, "O"}}, Tap(4, 4)},
        {"storm", {{4, 4, "Y"}}, Tap(4, 4)},
        {"double-rockets", {{3, 4, "-|"}}, Tap(3, 4)},
        {"double-rocket-barrel", {{3, 4, "-O"}}, Tap(3, 4)},
        {"double-barrels", {{3, 4, "OO"}}, Tap(3, 4)},
        {"double-storm-rocket", {{3, 4, "Y-"}}, Tap(3, 4)},
        {"double-storm-barrel", {{3, 4, "YO"}}, Tap(3, 4)},
        {"double-storms", {{3, 4, "YP"}}, Tap(3, 4)},
        {"power-wand", {}, Use(UserPowerType::WAND)},
        {"power-boomerang", {}, Use(UserPowerType::BOOMERANG)},
        {"power-bowling-ball", {}, Use(UserPowerType::BOWLING_BALL)},
        {"power-shuffle", {}, Use(UserPowerType::SHUFFLE)},
        {"power-bolts", {}, [](TestBoard& board) { board->SpawnHittingBolts(); }},
        {"power-cookie", {}, [](TestBoard& board) { board->SpawnColoringCookie(); }},
        Breaking("box", "#"),
        Breaking("chains", "1"),
        Breaking("ice", "K"),
        Breaking("quicksand", "~"),
        Breaking("bottle", "f"),
        Breaking("slime", "s"),
        Breaking("bulb", "l"),
        Breaking("tv", "t"),
        Breaking("ball", "o"),
        Breaking("egg", "E"),
        Breaking("cage", "", {.cages = {{4, 4}}}),
        Breaking("cauldron", "U"),
        {"break-colour-box", {{3, 4, "xrr"}}, Tap(4, 4)},
        {"break-tree", {{3, 4, "^gg"}}, Tap(4, 4)},
        {"break-ice-box", {{3, 4, "X-"}}, Tap(4, 4)},
        {"break-pig", {{3, 4, "$-"}}, Tap(4, 4)},
        {"break-cups", {{3, 4, "ccbb"}, {3, 5, "cc"}}, Tap(5, 4)},
        {"break-egg-booth", {{3, 4, "nnbb"}, {3, 5, "nn"}}, Tap(5, 4)},
        {"break-clock", {{3, 4, "@@rr"}, {3, 5, "@@rr"}}, Tap(5, 4), clock},
        {"bird-leaves", {{4, 7, "v"}, {4, 8, "bb"}}, Tap(4, 8)},
    };
}

/// What is still shown once the board has come to rest, beyond the glow of combos that touch.
int LeftOnScreen(TestBoard& board)
{
    // Counts active nodes that carry a BoardEffect and subtracts one for each tile with a combo
    // glow: three effects and two glowing tiles leave 1. Film reports every result but 0, so this
    // relies on each glow being exactly one effect.
    int effects = 0;
    Scenes::Root().Visit([&effects](Node& node) { effects += node.IsActive() && node.Get<BoardEffect>() ? 1 : 0; });
    const auto glowing = board->TilesWhere(
        [](const BoardTile& tile) { return tile.GetComboObject() && tile.GetComboObject()->HasComboGlow(); });
    return effects - static_cast<int>(glowing.size());
}

/// Returns what is wrong with the scene's show.
std::string Film(const Scene& scene, const std::filesystem::path& folder)
{
    // An empty result means that all went well. The picture is saved before the last check, so a
    // scene with leftover effects still has a strip to look at.
    Drawing rows = Quiet();
    for (const auto& [x, y, things] : scene.things) {
        // One letter is one cell, and as many are removed as are put in. A thing must end within
        // the nine columns, or the row would grow longer.
        rows[y].replace(x, things.size(), things);
    }
    DrawnLevelOptions options = scene.options;
    // A scene that leaves the colours at their default gets these five; one that sets its own
    // keeps them.
    if (options.colors == DrawnLevelOptions{}.colors) {
        options.colors = "bgryp";
    }
    TestBoard board(LevelFromDrawing(rows, options), {.launch = {.size = SCREEN}, .draws = true});
    // Without this the first frames would show the board still coming to rest.
    board.Settle();
    // One frame for each moment and one for the board at rest: 13 + 1 = 14.
    constexpr int FRAMES = std::size(MOMENTS) + 1;
    // Rounds up, so that a row begun is a whole row: (14 + 6) / 7 = 2.
    constexpr int STRIP_ROWS = (FRAMES + COLUMNS - 1) / COLUMNS;
    // Both sides use the screen's width, because each frame is a square cut from the tall screen.
    Image strip = Image::Filled({COLUMNS * SCREEN.width, STRIP_ROWS * SCREEN.width}, {});
    const auto place = [&](int frame) {
        // Fills the strip row by row: frame 9 goes to column 2 of row 1, both counted from 0.
        CopyBoardSquare(board.Screenshot(), strip, frame % COLUMNS * SCREEN.width, frame / COLUMNS * SCREEN.width);
    };
    scene.act(board);
    double now = 0;
    for (int frame = 0; const double moment : MOMENTS) {
        // Advance takes a duration while MOMENTS holds times since the act, so only the difference
        // is passed: from 0.46 to 0.6 it is 0.14 s.
        board.Advance(moment - now);
        now = moment;
        place(frame++);
    }
    // The last frame shows the outcome, one second after the board has settled, however long that
    // took.
    board.Settle();
    board.Advance(1);
    place(FRAMES - 1);
    if (!platform::SavePng(strip, folder / (scene.name + ".png"))) {
        return "cannot be written";
    }
    // Gives slow effects time to end, so that only those which stay for good are reported.
    board.Advance(LONGEST_EFFECT);
    const int left = LeftOnScreen(board);
    return left == 0 ? std::string() : fmt::format("{} effects are left on the board", left);
}

int Run(const std::filesystem::path& folder, const std::vector<std::string>& prefixes)
{
    std::filesystem::create_directories(folder);
    int faulty = 0;
    for (const Scene& scene : Scenes()) {
        // Without prefixes every scene is filmed. "double-rocket" picks both "double-rockets" and
        // "double-rocket-barrel".
        const auto chosen = [&scene](const std::string& prefix) { return scene.name.starts_with(prefix); };
        if (!prefixes.empty() && std::ranges::none_of(prefixes, chosen)) {
            continue;
        }
        std::string problem;
        // An exception becomes the problem of its own scene, and the remaining ones are still
        // filmed.
        try {
            problem = Film(scene, folder);
        } catch (const std::exception& error) {
            problem = error.what();
        }
        if (!problem.empty()) {
            fmt::print("{}: {}\n", scene.name, problem);
            ++faulty;
        }
    }
    fmt::print("{} strips with problems\n", faulty);
    return faulty == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

Command DeclareStrips(CLI::App& app)
{
    // Both values are filled when the command line is parsed, after this function has ended; the
    // returned command shares them and keeps them alive.
    const auto folder = std::make_shared<std::filesystem::path>();
    const auto prefixes = std::make_shared<std::vector<std::string>>();
    app.add_option("--out", *folder, "The folder for the pictures")->required();
    app.add_option("names", *prefixes, "Only the shows whose names begin like one of these");
    return [folder, prefixes] { return Run(*folder, *prefixes); };
}
