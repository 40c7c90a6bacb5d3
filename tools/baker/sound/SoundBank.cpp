/*
 * Bakes the sounds of a book in parallel, then writes them and their manifest one after another.
 * Each result passes through the cache as one string, keyed by the recipe's fingerprint, so Mixer
 * and the encoder run only when the cache asks for them.
 */
#include "baker/sound/SoundBank.h"

#include "baker/common/BakeError.h"
#include "baker/common/Parallel.h"
#include "baker/sound/Mixer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace baker {

namespace {

constexpr double FULL_SCALE = 0.999;

/// The number of frames on a line of its own, then the Ogg file.
std::string Encode(const Audio& audio)
{
    const std::string ogg = EncodeOgg(audio);
    // Lossy coding can raise the peaks, so the test is made on the decoded sound.
    if (DecodeOgg(ogg).Peak() >= FULL_SCALE) {
        throw std::runtime_error("this clips once it is encoded: lower its level");
    }
    return fmt::format("{}\n{}", audio.Frames(), ogg);
}

} // namespace

size_t WriteSoundBank(const RecipeBook& book, const Path& out, Cache& cache)
{
    const std::vector<std::string> names = book.SoundNames();
    // Sized beforehand, so that each job writes to a slot of its own and needs no lock.
    std::vector<std::string> baked(names.size());
    Mixer mixer(book);
    InParallel(names.size(), [&](size_t index) {
        const Recipe& recipe = book.Find(names[index]);
        baked[index] = Blaming(recipe.origin, [&] {
            return cache.Get("sound " + book.Fingerprint(names[index]), [&] { return Encode(mixer.Master(recipe)); });
        });
    });

    nlohmann::json manifest = nlohmann::json::object();
    std::set<Path> files;
    for (size_t index = 0; index < names.size(); ++index) {
        const std::string file = fmt::format("sound/{}.ogg", names[index]);
        WriteFile(out / file, std::string_view(baked[index]).substr(baked[index].find('\n') + 1));
        files.insert(out / file);
        // std::stod stops at the line break: "88200" gives 2 s. The Ogg data after it may contain
        // line breaks too, so only the first one counts.
        manifest[names[index]] = {{"file", file}, {"seconds", std::stod(baked[index]) / SAMPLE_RATE}};
    }
    WriteFile(out / "sounds.json", manifest.dump());
    RemoveAllBut(out / "sound", files);
    return names.size();
}

} // namespace baker
