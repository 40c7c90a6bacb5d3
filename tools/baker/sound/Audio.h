#pragma once

#include <string>
#include <vector>

namespace baker {

constexpr int SAMPLE_RATE = 44100;
constexpr size_t CHANNELS = 2;

size_t ToFrames(double seconds);
double ToAmplitude(double decibels);

/// Stereo sound at SAMPLE_RATE, with full scale at 1.
struct Audio {
    /// Takes interleaved floats in the machine's byte order.
    static Audio FromRaw(std::string_view bytes);
    std::string_view Raw() const;

    size_t Frames() const { return samples.size() / CHANNELS; }
    double Peak() const;

    /// The loudness in LUFS of the loudest stretch of that many frames.
    double Loudness(size_t window) const;

    void Scale(double factor);
    void Mix(const Audio& other, size_t startFrame);

    /// Cuts or pads to a length, and fades the very end so that it cannot click.
    void EndAt(size_t frames);

    /// Drops the end that has died away beyond hearing.
    void TrimTail();

    /// Makes a loop of that length: what rings on past its end is heard over its start.
    void WrapAt(size_t frames);

    std::vector<float> samples;
};

} // namespace baker
