#pragma once

#include "baker/common/Files.h"
#include "baker/sound/Tools.h"

#include <map>
#include <optional>

namespace baker {

struct Layer {
    enum class Source { Synth, Score, Recipe };

    std::string origin; ///< The file and line, for messages.
    std::vector<double> starts;
    double gain = 0; ///< In decibels, once all layers have been made equally loud.
    Source source = Source::Synth;
    std::string text; ///< The arguments for sox, an ABC score or a recipe's name.
    Arguments effects;
};

struct Recipe {
    std::string origin;
    std::vector<Layer> layers;
    Arguments finish;
    double level = 0; ///< In decibels from the usual loudness.
    std::optional<double> length;
    bool loops = false;
};

/// The recipes of all `*.recipes` files in a folder. assets/README.md describes their format.
class RecipeBook {
public:
    explicit RecipeBook(const Path& folder);

    /// The recipes that are baked: those with a folder in their name. The others are only ingredients.
    std::vector<std::string> SoundNames() const;

    const Recipe& Find(const std::string& name) const;

    /// All that decides how the recipe sounds, ingredients included. Throws if one is unknown or contains itself.
    std::string Fingerprint(const std::string& name, std::set<std::string> trail = {}) const;

private:
    void ReadRecipes(const Path& file);
    void ReadLine(Recipe& recipe, const std::string& line, const std::string& origin) const;
    Layer ReadLayer(const std::string& line, const std::string& origin) const;

    Path folder;
    std::map<std::string, Recipe> recipes;
};

} // namespace baker
