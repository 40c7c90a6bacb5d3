#pragma once

#include "engine/base/Random.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

#include <span>

/// Each particle draws its own value between the two.
struct Spread {
    constexpr Spread(float both = 0) : min(both), max(both) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Describes particles. Lengths are in the node's units: world units on the board, interface units in a dialog.
struct Emitter {
    enum class Shape { Point, Disc, Ring, Box };
    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Each particle takes one of these pictures at random.
    std::vector<std::string> sprites;
    Blend blend = Blend::Alpha;

    /// How long it emits after `Play`.
    float duration = 1;
    float delay = 0;
    bool loops = false;
    /// Plays whenever the node is switched on.
    bool autoPlay = false;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;

    Shape shape = Shape::Point;
    /// The whole width and height of the shape.
    Vec2 area;
    /// Degrees counter-clockwise from the x axis; without it, particles fly outwards from the centre.
    std::optional<Spread> direction;

    Spread lifetime = 1;
    Spread speed = 0;
    /// The width of a particle.
    Spread size = 1;
    Spread rotation = 0;
    /// Degrees a second.
    Spread spin = 0;
    /// Flips a second about the particle's own axis, as paper flutters.
    Spread flutter = 0;
    /// Turns each particle's x axis along its flight, and lengthens it by this factor.
    float streak = 0;
    /// Downwards.
    float gravity = 0;
    /// The rate at which speed decays, per second.
    float drag = 0;

    /// Each particle takes one of these at random, times `Graphic::color` at its birth; none means white.
    std::vector<Color> colors;
    /// Factors over a particle's life; without a curve the factor is 1.
    std::optional<Curve> sizeOverLife;
    std::optional<Curve> alphaOverLife;

    /// Particles move with the node instead of staying where they were born.
    bool followsNode = false;
    /// Shifts the drawing, as for the shadows of debris.
    Vec2 drawOffset;
};

/// Plays an `Emitter`. A headless run keeps only the timing, and makes no particles.
class ParticleSystem : public Graphic {
public:
    struct Particle {
        /// In world space, unless the emitter follows its node.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flutter = 0;
        Color color;
        int sprite = 0;
    };

    explicit ParticleSystem(Emitter emitter = {});

    /// May be changed at any time, except that the pictures are changed with `SetSprites`.
    Emitter emitter;

    /// Swaps the pictures, as when debris takes another row of its sheet.
    void SetSprites(std::vector<std::string> names);
    /// Systems with one seed and like emitters scatter alike. It holds for the next `Play`.
    void SetSeed(std::uint64_t seed);

    /// Starts emitting from the beginning. Particles that are alive fly on.
    void Play();
    /// Stops emitting. Particles that are alive fly on; switching the node off removes them.
    void Stop();
    void Clear();
    void Emit(int count);
    /// True while it emits or may still have particles.
    bool IsPlaying() const;
    std::span<Particle> Particles() { return particles; }

    void Draw(Painter& painter) override;

private:
    void LateUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;

    double EmissionEnd() const;
    float LongestLife() const;
    void OutliveBirthAt(double time);
    void LoadSprites();
    void Reseed();
    /// From the node's space to the one that the particles fly in.
    Affine BirthSpace() const;
    void EmitDue();
    void Spawn(Vec2 shift);
    void Fly(float seconds);

    std::vector<Particle> particles;
    std::vector<Sprite> sprites;
    Random random;
    std::optional<std::uint64_t> nextSeed;

    /// By `Time::Now`; empty once stopped.
    std::optional<double> startedAt;
    /// When the particles of earlier plays will all be gone.
    double aliveUntil = 0;
    /// In seconds since the delay ended.
    double emittedUntil = 0;
    /// The fraction of a particle that the rate has earned.
    float owed = 0;
    std::optional<Vec2> lastOrigin;
};
