/*
 * Loads the hand-made design files into one DesignBook and keeps the tuner's results in a text
 * file beside them. The TOML readers go through a few strict helpers that throw with the name of
 * the key, so a mistake stops the loading. Drawings become sketches, which are centred on the
 * level grid when a board is built from them. The tunings are read leniently instead and can be
 * written back from the book.
 */
#include "dev/levels/DesignBook.h"

#include "support/board/ColorSets.h"

#include <fmt/os.h>
#include <toml++/toml.h>

#include <fstream>
#include <sstream>

namespace {

using View = toml::node_view<const toml::node>;

constexpr std::string_view TUNINGS_FILE = "tunings.txt";
/// In the order of `BlockColor`.
constexpr std::string_view BLOCK_LETTERS = "bgryp";

// Each name is a section that patterns.toml must have; a missing one throws.
constexpr std::pair<std::string_view, Pattern::Anchor> ANCHORS[] = {{"floor", Pattern::Anchor::Floor},
                                                                    {"middle", Pattern::Anchor::Middle},
                                                                    {"top", Pattern::Anchor::Top},
                                                                    {"draped", Pattern::Anchor::Draped}};

std::filesystem::path PathOf(std::string_view file)
{
    return std::filesystem::path(TUMBLIX_ASSETS_DIR) / "level-designs" / file;
}

toml::table ReadFile(std::string_view file)
{
    try {
        return toml::parse_file(PathOf(file).string());
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(fmt::format("{}, line {}: {}", file, error.source().begin.line, error.description()));
    }
}

// The result refers into the parsed table, which must therefore outlive it. The type must match
// exactly: a whole number written as 50.0 is no integer here.
template <class T>
const auto& Required(View view, std::string_view what)
{
    if (!view.is<T>()) {
        throw std::runtime_error(fmt::format("The level designs have no proper \"{}\"", what));
    }
    return *view.as<T>();
}

std::string TextOf(View view, std::string_view what)
{
    return Required<std::string>(view, what).get();
}

std::vector<std::string> ListOf(View table, std::string_view key)
{
    std::vector<std::string> texts;
    for (const toml::node& item : Required<toml::array>(table[key], key)) {
        texts.push_back(TextOf(View(item), key));
    }
    return texts;
}

// The line break that ends the last row adds no empty row, but a blank line within the drawing
// counts as one.
Sketch ReadSketch(View table, std::string_view name)
{
    Sketch sketch{.name = std::string(name)};
    std::istringstream lines(TextOf(table[name], name));
    for (std::string row; std::getline(lines, row);) {
        sketch.rows.push_back(row);
    }
    // Nine is the most that fits between the grid's first and last playable lines; a larger
    // drawing would spill over the rim when centred.
    if (std::max(sketch.Width(), sketch.Height()) > Grid<char>::LAST) {
        throw std::runtime_error(fmt::format("The drawing \"{}\" is too large", name));
    }
    return sketch;
}

BlockColor ColorNamed(std::string_view name)
{
    if (const auto color = ParseBlockColor(name)) {
        return *color;
    }
    throw std::runtime_error(fmt::format("There is no colour \"{}\"", name));
}

ObjectType TypeNamed(const std::string& name)
{
    for (int value = 0; value < OBJECT_TYPE_COUNT; ++value) {
        if (name == NameOf(static_cast<ObjectType>(value))) {
            return static_cast<ObjectType>(value);
        }
    }
    throw std::runtime_error(fmt::format("There is no piece \"{}\"", name));
}

// Looks a board letter up in a fixed order: the dot, then the colour letters, then the level's own
// "pieces" table. A key there that is a dot or a colour letter is thus never reached.
PlannedPiece ReadPiece(View level, char letter)
{
    if (letter == '.') {
        return {};
    }
    // The position is the colour's value, so 'r' at position 2 gives the block of colour 2. The
    // letters must keep the order of the enum.
    if (const std::size_t color = BLOCK_LETTERS.find(letter); color != std::string_view::npos) {
        return {.type = ColorSetOf(static_cast<BlockColor>(color)).block};
    }
    const std::string key(1, letter);
    const View piece = level["pieces"][key];
    // A piece is either just a type name or a table. A table must have both a type and a colour,
    // while a count left out becomes 0.
    if (!piece.is_table()) {
        return {.type = TypeNamed(TextOf(piece, "pieces." + key))};
    }
    return {TypeNamed(TextOf(piece["type"], "type")), ColorNamed(TextOf(piece["colour"], "colour")),
            piece["count"].value_or(0)};
}

LevelPlan ReadHandmade(int number, View level)
{
    LevelPlan plan{.number = number};
    std::ranges::transform(ListOf(level, "colours"), std::back_inserter(plan.colors), ColorNamed);
    // The goals may be left out, unlike the colours and the board. They come in the table's key
    // order, not in the order written in the file.
    if (const toml::table* goals = level["goals"].as_table()) {
        for (const auto& [color, count] : *goals) {
            plan.goals.push_back({ColorNamed(color.str()), count.value_or(0)});
        }
    }
    const Grid<char> board = ReadSketch(level, "board").Centred();
    Grid<char>::ForEach([&](int x, int y) {
        // A zero letter leaves the cell without a piece, which marks it as not playable.
        if (const char letter = board.Get(x, y)) {
            plan.cells.At(x, y) = ReadPiece(level, letter);
        }
    });
    return plan;
}

// The win rate is written as a whole percentage, so 65 becomes 0.65. The leads point into the
// fixed feature table, which lives as long as the program.
Chapter ReadChapter(View table, View pictures)
{
    Chapter chapter{.title = TextOf(table["title"], "title"),
                    .winRate = static_cast<double>(Required<std::int64_t>(table["win_rate"], "win_rate").get()) / 100};
    for (const std::string& name : ListOf(table, "leads")) {
        chapter.leads.push_back(&FeatureNamed(name));
    }
    for (const std::string& name : ListOf(table, "pictures")) {
        chapter.pictures.push_back(ReadSketch(pictures, name));
    }
    return chapter;
}

std::map<int, Tuning> ReadTunings()
{
    std::map<int, Tuning> tunings;
    std::ifstream file(PathOf(TUNINGS_FILE));
    for (std::string line; std::getline(file, line);) {
        int level = 0;
        // A line counts when it begins with four whole numbers. The heading starts with '#', fails
        // at the first number and is skipped. For a level listed twice the later line wins, and a
        // file that cannot be opened gives no tunings.
        if (Tuning tuning; std::istringstream(line) >> level >> tuning.variant >> tuning.colorCount >> tuning.amount) {
            tunings[level] = tuning;
        }
    }
    return tunings;
}

} // namespace

int Sketch::Width() const
{
    // The longest row decides, as rows may be of different lengths.
    return rows.empty() ? 0 : static_cast<int>(std::ranges::max(rows, {}, &std::string::size).size());
}

Grid<char> Sketch::Centred() const
{
    Grid<char> grid;
    // An odd width of 7 covers columns 2 to 8, exactly in the middle. An even width of 8 starts at
    // (11 - 8) / 2 = 1 and covers 1 to 8, half a cell to the left. LayOver and the centring check
    // count on this rounding.
    const int left = (Grid<char>::SIDE - Width()) / 2;
    for (int y = (Grid<char>::SIDE - Height()) / 2; const std::string& row : rows) {
        for (int x = left; const char letter : row) {
            // A space becomes 0, the same as the cells that a short row never reaches.
            grid.At(x++, y) = letter == ' ' ? '\0' : letter;
        }
        ++y;
    }
    return grid;
}

DesignBook DesignBook::Read()
{
    DesignBook book{.tunings = ReadTunings()};
    const toml::table shapes = ReadFile("shapes.toml");
    for (const auto& entry : shapes) {
        // The view is made anew for each drawing, and the sketch copies its text, so nothing in
        // the book refers to the local tables after they are gone.
        book.shapes.push_back(ReadSketch(View(shapes), entry.first.str()));
    }
    const toml::table patterns = ReadFile("patterns.toml");
    for (const auto& [section, anchor] : ANCHORS) {
        for (const auto& entry : Required<toml::table>(patterns[section], section)) {
            book.patterns.push_back({ReadSketch(patterns[section], entry.first.str()), anchor});
        }
    }
    const toml::table pictures = ReadFile("pictures.toml");
    const toml::table chapters = ReadFile("chapters.toml");
    for (const toml::node& chapter : Required<toml::array>(chapters["chapter"], "chapter")) {
        book.chapters.push_back(ReadChapter(View(chapter), View(pictures)));
    }
    const toml::table handmade = ReadFile("handmade.toml");
    for (const auto& [key, level] : handmade) {
        // The keys are level numbers; one that does not start with a number makes std::stoi throw.
        const int number = std::stoi(std::string(key.str()));
        book.handmade[number] = ReadHandmade(number, View(level));
    }
    return book;
}

void DesignBook::SaveTunings() const
{
    // Opening replaces the old contents, so the book must hold every tuning that is to be kept.
    // The map writes them sorted by level.
    auto file = fmt::output_file(PathOf(TUNINGS_FILE).string());
    file.print(
        "# Written by `tumblix-dev levels --tune`: level, variant, colours, blocks for each colour goal or clock.\n");
    for (const auto& [level, tuning] : tunings) {
        file.print("{} {} {} {}\n", level, tuning.variant, tuning.colorCount, tuning.amount);
    }
}

std::filesystem::path LevelFileOf(int levelNumber)
{
    return fmt::format("{}/Levels/{}.json", TUMBLIX_ASSETS_DIR, levelNumber);
}

std::string ReadLevelFile(int levelNumber)
{
    std::ifstream file(LevelFileOf(levelNumber));
    std::ostringstream text;
    // When the file cannot be opened nothing is copied and the text stays empty.
    text << file.rdbuf();
    return text.str();
}
