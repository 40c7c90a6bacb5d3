#pragma once

#include "baker/sound/RecipeBook.h"

#include <future>
#include <mutex>

namespace baker {

/// Turns recipes into sound. Threads may share one, and then share the work on ingredients too.
class Mixer {
public:
    explicit Mixer(const RecipeBook& book) : book(book) {}

    /// The recipe at its final loudness. Throws if that is silent or would clip.
    Audio Master(const Recipe& recipe);

private:
    struct Take {
        Audio audio;
        size_t writtenFrames = 0; ///< The length of its score without the ringing on; 0 if it has no score.
    };

    Audio Mix(const Recipe& recipe);
    Take RecordSource(const Layer& layer);
    Take Record(const Layer& layer);
    Audio Ingredient(const std::string& name);

    const RecipeBook& book;
    std::mutex ingredientsMutex;
    std::map<std::string, std::shared_future<Audio>> ingredients;
};

} // namespace baker
