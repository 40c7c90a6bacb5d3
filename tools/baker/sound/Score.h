#pragma once

#include <string>

namespace baker {

/// A score of one phrase, in C with 0.1 s to the note, for a General MIDI program (from 0).
std::string PhraseScore(int program, std::string_view notes);

/// A score of one stroke on a key of the General MIDI drum kit.
std::string DrumScore(int key);

/// The score with only that voice. The other lines become comments, so messages keep their line numbers.
std::string SoloScore(std::string_view abc, std::string_view voice);

/// How long the music of a file from abc2midi lasts as written, rests included, at its one tempo.
double WrittenSeconds(std::string_view midi);

} // namespace baker
