#pragma once

#include "baker/sound/Audio.h"

/// The outside programs that make sound. Their errors are thrown, as are doubts about a score and clipping.
namespace baker {

using Arguments = std::vector<std::string>;

/// Runs sox's `synth` effect, in mono.
Audio Synthesise(const Arguments& arguments);

/// Runs a chain of sox effects. The sound is first turned down to leave them room, so its level is not kept.
Audio ApplyEffects(Audio audio, const Arguments& effects);

std::string AbcToMidi(std::string_view abc);

/// Plays a MIDI file on the General MIDI instruments, without reverberation.
Audio PlayMidi(std::string_view midi);

std::string EncodeOgg(const Audio& audio);
Audio DecodeOgg(std::string_view ogg);

} // namespace baker
