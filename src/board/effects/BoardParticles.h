#pragma once

#include "engine/effects/ParticleSystem.h"

/// One layer of an effect, measured in tiles. Its modifiers return a changed copy.
struct Spray {
    Emitter emitter;
    /// It takes the colour that its group is played in, times its own.
    bool tinted = false;
    bool castsShadow = false;

    Spray In(Color color) const;
    Spray In(std::vector<Color> colors) const;
    Spray Tinted() const;
    /// Drawn as paint rather than as light.
    Spray Solid() const;
    Spray After(float seconds) const;
    /// Larger or smaller as a whole.
    Spray Times(float factor) const;
    /// Instead of one burst, its particles come anew every second, for so long.
    Spray Stream(float seconds) const;
};

/// Particle systems that play together.
class ParticleGroup : public Component {
public:
    explicit ParticleGroup(std::vector<Spray> sprays) : sprays(std::move(sprays)) {}

    /// `amount` thins it out for a busy board.
    void Play(Color tint = Color::White(), float amount = 1);
    void Stop();

private:
    struct Layer {
        Ref<ParticleSystem> particles;
        /// Plays with the same seed, and so follows every piece.
        Ref<ParticleSystem> shadow;
    };

    void Build() override;

    std::vector<Spray> sprays;
    std::vector<Layer> layers;
};

ParticleGroup& AddParticles(Node& parent, std::vector<Spray> sprays);
/// Headless runs build no particles.
void PlayIfBuilt(ParticleGroup* group, Color tint = Color::White());

/// The stuff that the board's effects are made of.
namespace BoardParticles {

inline constexpr Color GOLD = Color::Hex(0xffd95a);
inline constexpr Color PALE_GOLD = Color::Hex(0xfff6c8);
inline constexpr Color FIRE = Color::Hex(0xff8a2a);
inline constexpr Color ELECTRIC = Color::Hex(0x9fe0ff);
std::vector<Color> Rainbow();

/// Pieces that are tossed up and fall. A name that ends in '_' stands for a set of four pictures.
Spray Debris(const std::string& sprite, int count, float size);
/// Small bits that scatter all round.
Spray Crumbs(const std::string& sprite, int count, float size);
/// One thing that leaps out whole.
Spray Leap(const std::string& sprite, float size);
/// Light things that drift down.
Spray Drift(const std::string& sprite, int count, float size);
Spray Rising(const std::string& sprite, int count, float size);
Spray Smoke(int count, float size);
/// Lights that shoot out and die away.
Spray Sparks(const std::string& sprite, int count, float speed, float size);
Spray Streaks(int count, float speed);
/// One picture that swells and fades.
Spray Pulse(const std::string& sprite, float size, float seconds);
Spray Flash(float size);
/// Lights that are sucked in from a ring.
Spray Implosion(const std::string& sprite, int count, float radius, float seconds);
/// Sparks of electricity that flicker over an area.
Spray Crackle(int count, float width);
/// What a moving thing leaves behind, at `rate` particles a second.
Spray Wake(const std::string& sprite, int rate, float size, float seconds);

/// A blast of fire and smoke, about `size` tiles across.
std::vector<Spray> Explosion(float size, Color color);
/// The flourish where something magical lands, in the group's colour.
std::vector<Spray> Flourish(float size);

} // namespace BoardParticles
