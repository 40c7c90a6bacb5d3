/*
 * Writes small ABC scores, reduces a score to one voice, and measures how long a MIDI file lasts.
 * The scores are plain text for abc2midi; the MIDI file that it makes comes back to
 * WrittenSeconds. There MidiReader walks over the bytes, chunk by chunk and event by event,
 * without copying them.
 */
#include "baker/sound/Score.h"

#include "baker/common/Text.h"

#include <fmt/format.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace baker {

namespace {

constexpr std::string_view PHRASE_HEADER = "X:1\nM:none\nL:1/8\nQ:1/8=600\nK:C\n%%MIDI beat 105 105 105 1\n";

// A cursor over bytes that it does not own, so they must outlive it. Reading moves it forward, and
// Take hands out the part passed over as a reader of its own.
class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    MidiReader Take(size_t count)
    {
        const MidiReader taken(bytes.substr(0, count));
        // Throws std::out_of_range when fewer bytes are left, so a file that is cut short ends in
        // an error.
        bytes = bytes.substr(count);
        return taken;
    }

    uint32_t Number(size_t size)
    {
        uint32_t value = 0;
        for (const char byte : Take(size).bytes) {
            // The highest byte comes first: 01 E0 is 480. Without the cast, a byte from 0x80 up
            // could be negative and fill the upper bits.
            value = value << 8 | static_cast<uint8_t>(byte);
        }
        return value;
    }

    uint32_t VariableNumber()
    {
        uint32_t value = 0;
        for (uint32_t byte = 0x80; byte & 0x80;) {
            byte = Number(1);
            // Seven bits to the byte, and a set top bit means that more follow: 81 48 is 1 * 128 +
            // 72 = 200.
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }

    /// The body of the next chunk.
    MidiReader Chunk()
    {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view bytes;
};

/// Returns the track's length in ticks, and notes its tempo. abc2midi never uses running status.
uint32_t ReadTrack(MidiReader track, uint32_t& microsecondsPerBeat)
{
    constexpr uint32_t META = 0xff;
    constexpr uint32_t TEMPO = 0x51;
    constexpr uint32_t PROGRAM_CHANGE = 0xc;

    uint32_t ticks = 0;
    while (!track.AtEnd()) {
        ticks += track.VariableNumber();
        const uint32_t status = track.Number(1);
        if (status != META) {
            // The shift drops the channel, so a program change counts as such on any of them. It
            // has one data byte; other events are read as having two.
            track.Take(status >> 4 == PROGRAM_CHANGE ? 1 : 2);
            continue;
        }
        const uint32_t type = track.Number(1);
        MidiReader data = track.Take(track.VariableNumber());
        if (type == TEMPO) {
            microsecondsPerBeat = data.Number(3);
        }
    }
    return ticks;
}

} // namespace

std::string PhraseScore(int program, std::string_view notes)
{
    return fmt::format("{}%%MIDI program {}\n{}\n", PHRASE_HEADER, program, notes);
}

std::string DrumScore(int key)
{
    // At 0.1 s to the eighth, C16 holds the stroke for 1.6 s.
    return fmt::format("{}%%MIDI channel 10\n%%MIDI drummap C {}\nC16\n", PHRASE_HEADER, key);
}

std::string SoloScore(std::string_view abc, std::string_view voice)
{
    std::istringstream lines{std::string(abc)};
    std::string solo;
    bool wanted = true;
    bool found = false;
    for (std::string line; std::getline(lines, line);) {
        const bool startsVoice = line.starts_with("V:");
        if (startsVoice) {
            // The name must be all that follows "V:". Lines before the first such line are kept
            // for every voice, so the common header has to stand there.
            wanted = Split(line.substr(2)) == std::vector{std::string(voice)};
            found = found || wanted;
        }
        // A truly empty line would end the tune.
        solo += (wanted && !startsVoice && !line.empty() ? line : "%") + "\n";
    }
    if (!found) {
        throw std::runtime_error(fmt::format("the score has no voice {}", voice));
    }
    return solo;
}

double WrittenSeconds(std::string_view midi)
{
    MidiReader file(midi);
    MidiReader header = file.Chunk();
    header.Take(4);
    const uint32_t ticksPerBeat = header.Number(2);

    uint32_t microsecondsPerBeat = 0;
    uint32_t ticks = 0;
    while (!file.AtEnd()) {
        ticks = std::max(ticks, ReadTrack(file.Chunk(), microsecondsPerBeat));
    }
    // abc2midi ends each track a few ticks late.
    ticks -= ticks % (ticksPerBeat / 4);
    // With 480 ticks and 500000 microseconds to the beat, 1925 ticks are first cut to 1920, a
    // multiple of 120, and give 2 s. Starting with 1e-6 makes the whole product floating point, so
    // it cannot overflow 32 bits.
    return 1e-6 * microsecondsPerBeat * ticks / ticksPerBeat;
}

} // namespace baker
