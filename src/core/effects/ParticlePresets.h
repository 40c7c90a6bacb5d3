#pragma once

#include "engine/effects/ParticleSystem.h"

/// The game's family of effects. `size` is about the width that an effect covers, in its node's units: some hundreds
/// in a dialog, a cell or two on the board. Tint one through `Graphic::color`, or change the emitter that comes back.
namespace ParticlePresets {

inline constexpr Color GOLD = Color::Hex(0xffe27a);

// These loop, and play whenever their node is switched on.

/// Stars that twinkle all over an area.
Emitter Sparkles(Vec2 area, Color color = GOLD);
Emitter Sparkles(float size, Color color = GOLD);
/// Now and then one bright glint, as on polished metal.
Emitter Glints(float size);
/// Soft lights that drift upwards.
Emitter Motes(Vec2 area, Color color = GOLD);
/// A breathing halo.
Emitter Aura(float size, Color color = GOLD);
/// Sparks that stream outwards, for behind a prize.
Emitter Radiance(float size, Color color = GOLD);
/// Stardust left behind by a moving node; `size` is that of the thing that moves.
Emitter SparkleTrail(float size, Color color = GOLD);
Emitter SmokeTrail(float size, Color color = Color::White());
/// Paper that falls from a line as wide as `area`, through its height.
Emitter ConfettiRain(Vec2 area);

// These go off once for each `Play`.

Emitter StarBurst(float size, Color color = GOLD);
/// Fast streaks.
Emitter SparkBurst(float size, Color color = GOLD);
/// One widening ring.
Emitter Shockwave(float size, Color color = Color::White());
Emitter Flash(float size, Color color = Color::White());
Emitter Puff(float size, Color color = Color::White());
/// Paper shot upwards, which then flutters down.
Emitter Confetti(float size);
Emitter Firework(float size, Color color = GOLD);
/// Pictures tossed up that fall back, such as coins or hearts.
Emitter Fountain(float size, std::vector<std::string> sprites, int count = 18);

/// The same emitter, waiting for `Play`.
Emitter OnDemand(Emitter emitter);

} // namespace ParticlePresets
