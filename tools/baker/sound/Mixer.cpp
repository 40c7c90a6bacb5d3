/*
 * Mixes a recipe's layers into one sound and brings it to its final loudness. Master calls Mix,
 * which has Record make, treat and level each layer before adding it at its starts. A layer may
 * itself be a recipe, so Ingredient leads back into Mix and keeps the result for all threads.
 * Silence is refused before a step that divides by the peak or measures loudness.
 */
#include "baker/sound/Mixer.h"

#include "baker/common/BakeError.h"
#include "baker/common/Text.h"
#include "baker/sound/Score.h"

#include <fmt/format.h>

#include <cmath>

namespace baker {

namespace {

// An effect is judged by its loudest moment, and music, which lies under the effects, by its mean. In LUFS.
constexpr double EFFECT_LOUDNESS = -15;
constexpr double MUSIC_LOUDNESS = -21;
constexpr double MOMENT_SECONDS = 0.2;

// In decibels. The ceiling leaves room for the overshoot of the Vorbis encoder.
constexpr double SILENCE = -80;
constexpr double CEILING = -2;
constexpr double MOST_GIVEN_UP_FOR_PEAKS = 4;

constexpr double RINGING_SECONDS = 3;

void RefuseSilence(const Audio& audio)
{
    if (audio.Peak() < ToAmplitude(SILENCE)) {
        throw std::runtime_error("this is silent");
    }
}

} // namespace

Audio Mixer::Master(const Recipe& recipe)
{
    Audio audio = Mix(recipe);
    const double shortfall = recipe.loops ? MUSIC_LOUDNESS - audio.Loudness(audio.Frames())
                                          : EFFECT_LOUDNESS - audio.Loudness(ToFrames(MOMENT_SECONDS));
    const double wanted = shortfall + recipe.level;
    const double headroom = CEILING - 20 * std::log10(audio.Peak());
    // Peaks may hold a sound up to 4 dB below the wanted gain. With a peak of 0.5 the headroom is
    // about 4 dB: a wanted 7 dB is cut to 4, but a wanted 10 dB has an excess of 2 and is refused.
    if (const double excess = wanted - headroom - MOST_GIVEN_UP_FOR_PEAKS; excess > 0) {
        throw std::runtime_error(fmt::format("this would clip: lower its level by {:.1f} dB", excess));
    }
    audio.Scale(ToAmplitude(std::min(wanted, headroom)));
    return audio;
}

Audio Mixer::Mix(const Recipe& recipe)
{
    Audio mix;
    std::set<size_t> writtenLengths;
    for (const Layer& layer : recipe.layers) {
        const Take take = Blaming(layer.origin, [&] { return Record(layer); });
        writtenLengths.insert(take.writtenFrames);
        for (const double start : layer.starts) {
            mix.Mix(take.audio, ToFrames(start));
        }
    }
    RefuseSilence(mix);

    if (!recipe.finish.empty()) {
        // Effects such as an echo need room to die away; the branches below then fold, cut or trim
        // that tail.
        mix.EndAt(mix.Frames() + ToFrames(RINGING_SECONDS));
        mix = ApplyEffects(std::move(mix), recipe.finish);
    }
    if (recipe.loops) {
        // Only scores have a written length. Synth and recipe layers report 0, so a loop cannot
        // contain them.
        if (writtenLengths.size() != 1 || writtenLengths.contains(0)) {
            throw std::runtime_error("the layers of a loop must be voices of equal length");
        }
        mix.WrapAt(*writtenLengths.begin());
    } else if (recipe.length) {
        mix.EndAt(ToFrames(*recipe.length));
    } else {
        mix.TrimTail();
    }
    RefuseSilence(mix);
    return mix;
}

Mixer::Take Mixer::RecordSource(const Layer& layer)
{
    if (layer.source == Layer::Source::Synth) {
        return {Synthesise(Split(layer.text))};
    }
    if (layer.source == Layer::Source::Recipe) {
        return {Ingredient(layer.text)};
    }
    const std::string midi = AbcToMidi(layer.text);
    Take take{PlayMidi(midi), ToFrames(WrittenSeconds(midi))};
    take.audio.TrimTail();
    return take;
}

Mixer::Take Mixer::Record(const Layer& layer)
{
    Take take = RecordSource(layer);
    RefuseSilence(take.audio);
    if (!layer.effects.empty()) {
        take.audio = ApplyEffects(std::move(take.audio), layer.effects);
        RefuseSilence(take.audio);
    }
    // A take at -23 LUFS with a gain of -6 is raised by -15 - 6 + 23 = 2 dB.
    take.audio.Scale(ToAmplitude(EFFECT_LOUDNESS + layer.gain - take.audio.Loudness(ToFrames(MOMENT_SECONDS))));
    return take;
}

Audio Mixer::Ingredient(const std::string& name)
{
    const Recipe& recipe = book.Find(name);
    const auto mix = [this, &recipe] { return Blaming(recipe.origin, [&] { return Mix(recipe); }); };

    // The first thread to ask does the work; the others wait for it.
    std::unique_lock lock(ingredientsMutex);
    // A deferred task runs in the first get, so the surplus one made for a known name never runs.
    // The lock must go before get, as Mix may come back here for a nested ingredient.
    const auto result = ingredients.try_emplace(name, std::async(std::launch::deferred, mix)).first->second;
    lock.unlock();
    return result.get();
}

} // namespace baker
