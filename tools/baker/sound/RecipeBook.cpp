/*
 * Parses recipe files into a map from names to recipes, and answers questions about them. The
 * constructor reads every file line by line: a bracketed name opens a recipe, and each later line
 * sets one of its properties or adds a layer. Scores are built or loaded during this parse, so a
 * layer's text already holds all the notes. Afterwards the map no longer changes, which lets
 * threads read it without a lock and keep references into it.
 */
#include "baker/sound/RecipeBook.h"

#include "baker/common/BakeError.h"
#include "baker/common/Text.h"
#include "baker/sound/Score.h"

#include <fmt/format.h>

#include <sstream>

namespace baker {

namespace {

const std::map<std::string, int> INSTRUMENTS = {
    {"piano", 0},       {"celesta", 8},    {"glockenspiel", 9}, {"music-box", 10}, {"vibraphone", 11},
    {"marimba", 12},    {"xylophone", 13}, {"bells", 14},       {"pizzicato", 45}, {"harp", 46},
    {"timpani", 47},    {"strings", 48},   {"choir", 52},       {"trumpet", 56},   {"trombone", 57},
    {"muted-horn", 59}, {"horn", 60},      {"brass", 61},       {"bassoon", 70},   {"clarinet", 71},
    {"flute", 73},      {"kalimba", 108},  {"tinkle", 112},     {"agogo", 113},    {"steel-drum", 114},
    {"woodblock", 115}, {"taiko", 116},    {"applause", 126},
};

// Joining split words with single spaces evens out the spacing. There must be at least `first`
// words.
std::string JoinFrom(const Arguments& words, size_t first)
{
    return fmt::format("{}", fmt::join(words.begin() + static_cast<ptrdiff_t>(first), words.end(), " "));
}

double ParseSeconds(std::string_view text)
{
    const double seconds = ParseNumber(text);
    // Written this way round, the test refuses NaN as well as negative numbers.
    if (!(seconds >= 0)) {
        throw std::runtime_error("a time cannot be negative");
    }
    return seconds;
}

} // namespace

RecipeBook::RecipeBook(const Path& folder) : folder(folder)
{
    for (const Path& file : ListFiles(folder, ".recipes")) {
        ReadRecipes(file);
    }
}

void RecipeBook::ReadRecipes(const Path& file)
{
    std::istringstream lines(ReadFile(file));
    // Starts empty for each file, so a recipe cannot run on into the next one. The pointer
    // survives later insertions, as a std::map does not move its entries.
    Recipe* recipe = nullptr;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // A # cuts the line wherever it stands, even among notes. Without one, find gives npos and
        // substr keeps the whole line.
        line = JoinFrom(Split(line.substr(0, line.find('#'))), 0);
        const std::string origin = fmt::format("{}:{}", file.string(), ++number);
        Blaming(origin, [&] {
            if (line.starts_with('[') && line.ends_with(']')) {
                const auto [entry, added] = recipes.try_emplace(line.substr(1, line.size() - 2), Recipe{origin});
                // All files fill the same map, so a name must be unique across the folder and not
                // just within its file.
                if (!added) {
                    throw std::runtime_error(fmt::format("{} is also at {}", line, entry->second.origin));
                }
                recipe = &entry->second;
            } else if (!line.empty() && !recipe) {
                throw std::runtime_error("a recipe starts with its [name]");
            } else if (!line.empty()) {
                ReadLine(*recipe, line, origin);
            }
        });
    }
}

void RecipeBook::ReadLine(Recipe& recipe, const std::string& line, const std::string& origin) const
{
    // The caller passes no empty lines, so there is a first word. A repeated level, length or
    // finish replaces the earlier one, while layers add up.
    const Arguments words = Split(line);
    if (line == "loop") {
        recipe.loops = true;
    } else if (words[0] == "level") {
        recipe.level = ParseNumber(JoinFrom(words, 1));
    } else if (words[0] == "length") {
        recipe.length = ParseSeconds(JoinFrom(words, 1));
    } else if (words[0] == "finish") {
        recipe.finish.assign(words.begin() + 1, words.end());
    } else {
        recipe.layers.push_back(ReadLayer(line, origin));
    }
}

Layer RecipeBook::ReadLayer(const std::string& line, const std::string& origin) const
{
    // "0,0.5 -3 piano c2 e2 | reverb 40" gives starts 0 and 0.5, a gain of -3, the phrase "c2 e2"
    // and the effects "reverb" and "40". The first bar ends the layer proper, so a phrase written
    // here cannot contain bar lines.
    const size_t bar = line.find('|');
    const Arguments words = Split(line.substr(0, bar));
    if (words.size() < 4) {
        throw std::runtime_error("a layer is: starts, gain, source and its arguments");
    }
    Layer layer{.origin = origin, .gain = ParseNumber(words[1]), .source = Layer::Source::Score};
    for (const std::string& start : Split(words[0], ",")) {
        layer.starts.push_back(ParseSeconds(start));
    }
    if (bar != std::string::npos) {
        layer.effects = Split(line.substr(bar + 1));
    }

    const std::string& source = words[2];
    const std::string arguments = JoinFrom(words, 3);
    if (source == "synth" || source == "use") {
        layer.source = source == "use" ? Layer::Source::Recipe : Layer::Source::Synth;
        layer.text = arguments;
    } else if (source == "drum") {
        layer.text = DrumScore(static_cast<int>(ParseNumber(arguments)));
    } else if (source.ends_with(".abc")) {
        // Messages about the score then name its file as well as the recipe's line.
        layer.origin += ": " + source;
        layer.text = SoloScore(ReadFile(folder / source), arguments);
    } else if (INSTRUMENTS.contains(source)) {
        layer.text = PhraseScore(INSTRUMENTS.at(source), arguments);
    } else {
        throw std::runtime_error(source + " is neither a source nor an instrument");
    }
    return layer;
}

std::vector<std::string> RecipeBook::SoundNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes) {
        if (name.find('/') != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

const Recipe& RecipeBook::Find(const std::string& name) const
{
    const auto found = recipes.find(name);
    if (found == recipes.end()) {
        throw std::runtime_error("there is no recipe " + name);
    }
    return found->second;
}

// The trail is a copy for each call, so it holds just the names on the way down to this one. Two
// layers may therefore share an ingredient, while a recipe that meets its own name again is
// refused.
std::string RecipeBook::Fingerprint(const std::string& name, std::set<std::string> trail) const
{
    if (!trail.insert(name).second) {
        throw std::runtime_error(name + " is made of itself");
    }
    const Recipe& recipe = Find(name);
    std::string fingerprint =
        fmt::format("{} {} {} {}", recipe.level, recipe.length.value_or(0), recipe.loops, JoinFrom(recipe.finish, 0));
    for (const Layer& layer : recipe.layers) {
        // An ingredient stands here with its whole fingerprint, so a change deep down reaches
        // every recipe above it. Origins are left out, and moving a recipe within its file changes
        // nothing.
        const std::string source = layer.source == Layer::Source::Recipe
                                       ? Blaming(layer.origin, [&] { return Fingerprint(layer.text, trail); })
                                       : layer.text;
        fingerprint += fmt::format(" ({} {} <{}> {})", fmt::join(layer.starts, ","), layer.gain, source,
                                   JoinFrom(layer.effects, 0));
    }
    return fingerprint;
}

} // namespace baker
