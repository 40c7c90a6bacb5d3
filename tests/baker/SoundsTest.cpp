/*
 * Bakes sounds from recipes and an ABC score, then measures the results as samples instead of
 * comparing files. A test writes its sources, bakes, and either decodes the baked file through sox
 * to judge length and loudness, or checks the summary line or the refusal. Loudness is compared
 * with a tolerance.
 */
#include "baker/Bakery.h"

#include <cstring>

namespace {

constexpr size_t RATE = 44100;

/// Two seconds, silent until a bell on the last beat. The other voices are faulty.
constexpr std::string_view SCORE = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n"
                                   "V:bell\n%%MIDI program 14\nz4 | z3 c |\n"
                                   "V:short\nC4 |\n"
                                   "V:lame\nC4 | C3 | C4 | C4 |\n";

// Has sox decode the file to bare 32-bit floats, mixed down to one channel, so the vector's size
// is the number of frames. Every call overwrites the same "raw" file.
std::vector<float> Samples(const Bakery& bakery, const std::string& name)
{
    const std::string file = bakery.Manifest("sounds.json").at(name).at("file");
    EXPECT_TRUE(bakery.Run(fmt::format("sox out/{} -t f32 -c 1 raw", file)).succeeded);
    const std::string bytes = bakery.Read("raw");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

// Ten times the logarithm of the mean square equals the RMS in decibels: a full-scale sine has a
// mean square of 0.5 and gives about -3. Pure silence gives minus infinity, so callers need some
// signal.
double Decibels(std::span<const float> samples)
{
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

} // namespace

TEST(BakedSounds, AreLevelledHoweverLoudTheirSource)
{
    Bakery bakery;
    // The first two recipes differ only in their second number, and must still end up equally
    // loud.
    bakery.Write("sound/a.recipes", "[fx/LOUD]\n0 0 synth 0.5 sine 1000\n"
                                    "[fx/FAINT]\n0 -30 synth 0.5 sine 1000\n"
                                    "[fx/LOWERED]\nlevel -6\nlength 0.4\n0 0 synth 0.5 sine 1000\n");
    bakery.Bake("sounds");

    // A tone of 1 kHz in both channels at -15 LUFS has an RMS of -18 dB in each.
    EXPECT_NEAR(Decibels(Samples(bakery, "fx/LOUD")), -18, 0.5);
    EXPECT_NEAR(Decibels(Samples(bakery, "fx/FAINT")), -18, 0.5);
    EXPECT_NEAR(Decibels(Samples(bakery, "fx/LOWERED")), -24, 0.5);
    EXPECT_DOUBLE_EQ(bakery.Manifest("sounds.json")["fx/LOWERED"]["seconds"], 0.4);
}

TEST(BakedSounds, ALoopHasItsWrittenLengthAndRingsOnOverItsStart)
{
    Bakery bakery;
    // At 240 beats a minute, two bars of four beats last 2 seconds. The bell sounds only on the
    // eighth beat, from 1.75 seconds on.
    bakery.Write("sound/tune.abc", SCORE);
    bakery.Write("sound/a.recipes", "[music/TUNE]\nloop\nlevel -6\n0 0 tune.abc bell\nfinish reverb 80\n");
    bakery.Bake("sounds");

    const std::vector<float> samples = Samples(bakery, "music/TUNE");
    ASSERT_EQ(samples.size(), 2 * RATE);
    // Compares the first and last 20 ms, 882 samples each. The score is silent at its start, so
    // only a reverb tail carried round from the end can bring the two within 4 dB.
    EXPECT_NEAR(Decibels(std::span(samples).first(RATE / 50)), Decibels(std::span(samples).last(RATE / 50)), 4);
}

TEST(BakedSounds, OnlyWhatChangedIsRenderedAgain)
{
    const std::string users = "[fx/USER]\n0 0 use beep\n[fx/OTHER]\n0 0 synth 0.2 sine 300\n";
    Bakery bakery;
    bakery.Write("sound/a.recipes", users + "[beep]\n0 0 synth 0.2 sine 500\n");
    EXPECT_EQ(bakery.Bake("sounds"), "2 sounds, 2 rendered\n");

    // The added line shifts every line number but changes no sound, so nothing may be rendered
    // again.
    bakery.Write("sound/a.recipes", "# Moved down a line.\n" + users + "[beep]\n0 0 synth 0.2 sine 500\n");
    EXPECT_EQ(bakery.Bake("sounds"), "2 sounds, 0 rendered\n");

    bakery.Write("sound/a.recipes", users + "[beep]\n0 0 synth 0.4 sine 500\n");
    // Only the user of "beep" is stale. The beep itself is not counted among the sounds.
    EXPECT_EQ(bakery.Bake("sounds"), "2 sounds, 1 rendered\n");
    EXPECT_NEAR(bakery.Manifest("sounds.json")["fx/USER"]["seconds"], 0.4, 0.01);
}

TEST(BakedSounds, ABrokenRecipeIsNamedWithItsLine)
{
    struct Case {
        std::string body;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"", 1, "silent"},
        {"0 0 marimba z4", 2, "silent"},
        {"0 0 synth 0.2 sine 500 | vol 0", 2, "silent"},
        {"level 20\n0 0 synth 0.2 sine 500", 1, "would clip"},
        {"0 0 synth 0.2 sine 500 | gain 30", 2, "clipped"},
        {"0 0 synth 0.2 sine 500 | wobble", 2, "sox"},
        {"soon 0 marimba c", 2, "not a number"},
        {"0 0 kazoo c", 2, "kazoo"},
        {"0 0 use absent", 2, "absent"},
        {"0 0 use fx/BAD", 2, "made of itself"},
        {"0 0 tune.abc tenor", 2, "no voice tenor"},
        {"0 0 tune.abc lame", 2, "tune.abc: error: abc2midi"},
        {"loop\n0 0 tune.abc bell\n0 0 tune.abc short", 1, "equal length"},
        {"[fx/BAD]", 2, "also at"},
    };
    Bakery bakery;
    bakery.Write("sound/tune.abc", SCORE);
    for (const Case& each : cases) {
        bakery.Write("sound/a.recipes", "[fx/BAD]\n" + each.body);
        bakery.ExpectRefusal("sounds", fmt::format("sound/a.recipes:{}:", each.line), each.reason);
    }
}
