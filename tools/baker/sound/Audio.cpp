/*
 * Holds sound as interleaved float samples and measures, mixes and trims it. Methods take lengths
 * and positions in frames, one sample per channel, and multiply by CHANNELS to index the samples.
 * TrimTail finds where the sound dies away and leaves the cut and the fade to EndAt.
 */
#include "baker/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace baker {

namespace {

constexpr double END_FADE_SECONDS = 0.02;
constexpr double TAIL_DECIBELS = -46;

// A second-order filter that remembers its past input, so samples must arrive in order and each
// channel needs a filter of its own.
struct Biquad {
    double Filter(double input)
    {
        const double output = b0 * input + state1;
        // Uses the old state2, so it must run before the next line replaces it.
        state1 = b1 * input - a1 * output + state2;
        state2 = b2 * input - a2 * output;
        return output;
    }

    double b0, b1, b2, a1, a2;
    double state1 = 0;
    double state2 = 0;
};

// The ear's weighting and the scale's offset from ITU-R BS.1770, at 44.1 kHz.
constexpr Biquad HEAD_SHELF{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
constexpr Biquad RUMBLE_CUT{1, -2, 1, -1.989170, 0.989199};
constexpr double LUFS_OFFSET = -0.691;

} // namespace

size_t ToFrames(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

double ToAmplitude(double decibels)
{
    // 20 decibels are a factor of 10, and -46 are about 0.005.
    return std::pow(10, decibels / 20);
}

Audio Audio::FromRaw(std::string_view bytes)
{
    // Bytes at the end that do not fill a whole float are dropped.
    Audio audio{std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
    return audio;
}

std::string_view Audio::Raw() const
{
    // A view into the samples, valid only until they are resized or destroyed.
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

double Audio::Peak() const
{
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Audio::Loudness(size_t window) const
{
    std::vector<float> power(Frames());
    for (size_t channel = 0; channel < CHANNELS; ++channel) {
        // A fresh copy starts each channel with cleared state.
        Biquad shelf = HEAD_SHELF;
        Biquad cut = RUMBLE_CUT;
        for (size_t frame = 0; frame < power.size(); ++frame) {
            const double weighted = cut.Filter(shelf.Filter(samples[frame * CHANNELS + channel]));
            power[frame] += static_cast<float>(weighted * weighted);
        }
    }

    double energy = 0;
    double most = 0;
    for (size_t frame = 0; frame < power.size(); ++frame) {
        // Slides the window along: with a window of 3, frame 3 adds its own power and takes away
        // that of frame 0.
        energy += power[frame] - (frame >= window ? power[frame - window] : 0.0);
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so a steady sound of half a window
    // measures 3 dB lower. Silence gives minus infinity, and the window must be above 0.
    return LUFS_OFFSET + 10 * std::log10(most / static_cast<double>(window));
}

void Audio::Scale(double factor)
{
    for (float& sample : samples) {
        sample *= static_cast<float>(factor);
    }
}

void Audio::Mix(const Audio& other, size_t startFrame)
{
    const size_t start = startFrame * CHANNELS;
    // Grows with silence where needed and never shortens.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index) {
        samples[start + index] += other.samples[index];
    }
}

void Audio::EndAt(size_t frames)
{
    samples.resize(frames * CHANNELS);
    // The fade takes at most a quarter of the sound, so a very short one keeps its start; the last
    // sample ends at exactly 0.
    const size_t fade = std::min(ToFrames(END_FADE_SECONDS), frames / 4) * CHANNELS;
    for (size_t back = 0; back < fade; ++back) {
        samples[samples.size() - 1 - back] *= static_cast<float>(back) / static_cast<float>(fade);
    }
}

void Audio::TrimTail()
{
    const double floor = Peak() * ToAmplitude(TAIL_DECIBELS);
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [&](float each) { return std::abs(each) > floor; });
    // The distance counts samples up to the last loud one, and with two channels the 1 rounds up
    // to a whole frame: 5 samples make 3 frames. Silence leaves 0 frames.
    EndAt(static_cast<size_t>(samples.rend() - last + 1) / CHANNELS);
}

void Audio::WrapAt(size_t frames)
{
    const size_t period = frames * CHANNELS;
    for (size_t index = period; index < samples.size(); ++index) {
        // Adds what rings on past the end to the start, so that a loop keeps its tail. The
        // remainder handles tails longer than a whole period, and needs a period above 0.
        samples[index % period] += samples[index];
    }
    samples.resize(period);
}

} // namespace baker
