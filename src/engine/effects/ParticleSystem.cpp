/*
 * Runs an emitter's particles from birth to drawing. `LateUpdate` first moves the living ones and
 * then spawns what the bursts and the steady rate owe for the time since the last emission. `Draw`
 * only reads the result. Timing is kept by the clock in `startedAt` and `aliveUntil`, apart from
 * the particle list, so `IsPlaying` works in runs that draw nothing and spawn nothing. The order
 * in which random numbers are taken decides how a seed scatters, so keep it when changing `Spawn`
 * or its helpers.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/draw/Painter.h"

#include <limits>

namespace {

// Limits both the living particles and the births that a stream may ask for in one frame.
constexpr std::size_t MAX_PARTICLES = 2000;
constexpr double NEVER = std::numeric_limits<double>::infinity();

/// Always takes one number, so that emitters with one seed stay in step whatever their spreads.
float Roll(Random& random, const Spread& spread)
{
    return Lerp(spread.min, spread.max, random.Value());
}

int RollIndex(Random& random, std::size_t count)
{
    // Taken before the count is looked at, so an empty list uses up one number just as a full one
    // does. With three items, the number 7 gives index 1.
    const std::uint64_t number = random.Next();
    return count == 0 ? 0 : static_cast<int>(number % count);
}

/// A place of birth, and the direction that leads outwards from it.
std::pair<Vec2, Vec2> RollBirthplace(Random& random, const Emitter& emitter)
{
    const float first = random.Value();
    const float second = random.Value();
    const Vec2 outwards = UnitVector(first * 360);
    switch (emitter.shape) {
    // The square root spreads births evenly over the disc: a quarter of the area lies within half
    // the radius, and 0.25 gives just that half. `area` is the whole width, hence the other 0.5.
    case Emitter::Shape::Disc: return {outwards * emitter.area * (0.5f * std::sqrt(second)), outwards};
    case Emitter::Shape::Ring: return {outwards * emitter.area * 0.5f, outwards};
    case Emitter::Shape::Box: {
        // With an area of 4 by 2, the numbers 0.75 and 0.5 give the place (1, 0). The exact centre
        // has no direction to normalize and falls back on the random one.
        const Vec2 place = (Vec2{first, second} - 0.5f) * emitter.area;
        return {place, place == Vec2{} ? outwards : glm::normalize(place)};
    }
    case Emitter::Shape::Point: break;
    }
    return {{}, outwards};
}

float UniformScale(const Affine& space)
{
    return (glm::length(space.xAxis) + glm::length(space.yAxis)) / 2;
}

float Over(const std::optional<Curve>& curve, float progress)
{
    return curve ? (*curve)(progress) : 1;
}

/// How often a burst at `time` has come round by `elapsed`.
int TimesPassed(const Emitter& emitter, float time, double elapsed)
{
    if (elapsed < time) {
        return 0;
    }
    // With a duration of 2, a burst at 0.5 has passed three times by 4.6: 4.1 / 2 is cut to 2,
    // plus the first. Without looping, or with no duration to divide by, it passes once.
    return emitter.loops && emitter.duration > 0 ? static_cast<int>((elapsed - time) / emitter.duration) + 1 : 1;
}

/// From a particle's picture, one unit wide, to the space that it flies in.
Affine Placement(const ParticleSystem::Particle& particle, const Emitter& emitter)
{
    const float size = particle.size * Over(emitter.sizeOverLife, particle.age / particle.lifetime);
    // A particle at rest has no direction to normalize, so it is turned by its own rotation
    // instead.
    const bool streaks = emitter.streak > 0 && particle.velocity != Vec2{};
    const Vec2 along = streaks ? glm::normalize(particle.velocity) : UnitVector(particle.rotation);
    // One flip a second shows the picture edge-on at 0.25 s and mirrored at 0.5 s.
    const float flip = std::cos(particle.flutter * particle.age * 2 * PI);
    return {along * (streaks ? size * emitter.streak : size), Vec2{-along.y, along.x} * (size * flip),
            particle.position};
}

} // namespace

ParticleSystem::ParticleSystem(Emitter emitter) : emitter(std::move(emitter))
{
    LoadSprites();
}

void ParticleSystem::SetSprites(std::vector<std::string> names)
{
    emitter.sprites = std::move(names);
    LoadSprites();
}

void ParticleSystem::SetSeed(std::uint64_t seed)
{
    nextSeed = seed;
}

void ParticleSystem::Play()
{
    // Needs the old `startedAt` to note how long the earlier particles may last, so it comes
    // before the new start.
    Stop();
    startedAt = Time::Now();
    // Lies before time 0, so that a burst at 0 counts as newly passed in the first emission.
    emittedUntil = -1;
    owed = 0;
    lastOrigin.reset();
    if (Engine::Draws()) {
        Reseed();
        LoadSprites();
    }
}

void ParticleSystem::Stop()
{
    if (startedAt) {
        // Births ceased at the end of emission if that came before now. A play whose emission
        // ended at 3 and that is stopped at 5, with lifetimes of 1, is over at 4. `EmissionEnd`
        // reads `startedAt`, so the reset must follow.
        OutliveBirthAt(std::min(Time::Now(), EmissionEnd()));
        startedAt.reset();
    }
}

void ParticleSystem::Clear()
{
    particles.clear();
    aliveUntil = 0;
}

void ParticleSystem::Emit(int count)
{
    // Noted ahead of the check for drawing, so that `IsPlaying` agrees in a headless run.
    OutliveBirthAt(Time::Now());
    if (!Engine::Draws()) {
        return;
    }
    // A running play keeps its random sequence unless a new seed is waiting; that seed is used up
    // here just as by `Play`.
    if (nextSeed || !startedAt) {
        Reseed();
    }
    LoadSprites();
    for (int i = 0; i < count; ++i) {
        Spawn({});
    }
}

// `aliveUntil` answers for stopped plays and for `Emit`, the second half for the play now running.
// A looping one has no end, so it holds until stopped.
bool ParticleSystem::IsPlaying() const
{
    // By the clock alone, so that the answer is the same whether or not there are particles to see.
    return Time::Now() < aliveUntil || (startedAt && Time::Now() < EmissionEnd() + LongestLife());
}

void ParticleSystem::LateUpdate()
{
    // Flying comes before emission, so that newborn particles are first drawn at age 0 where they
    // were born.
    if (!particles.empty()) {
        Fly(Time::Delta());
    }
    if (startedAt && Engine::Draws()) {
        EmitDue();
    }
}

void ParticleSystem::OnEnabled()
{
    if (emitter.autoPlay) {
        Play();
    }
}

void ParticleSystem::OnDisabled()
{
    // `Stop` may push `aliveUntil` into the future and `Clear` sets it back to 0. In the other
    // order, `IsPlaying` would stay true for particles already removed.
    Stop();
    Clear();
}

double ParticleSystem::EmissionEnd() const
{
    // Unless the emitter loops, `startedAt` must hold a value.
    return emitter.loops ? NEVER : *startedAt + emitter.delay + emitter.duration;
}

float ParticleSystem::LongestLife() const
{
    return std::max(emitter.lifetime.min, emitter.lifetime.max);
}

void ParticleSystem::OutliveBirthAt(double time)
{
    aliveUntil = std::max(aliveUntil, time + LongestLife());
}

void ParticleSystem::LoadSprites()
{
    // Runs at each `Play` and `Emit`, so the pictures are rebuilt only when the names or their
    // order differ.
    if (!std::ranges::equal(sprites, emitter.sprites, {}, &Sprite::Name)) {
        sprites = std::vector<Sprite>(emitter.sprites.begin(), emitter.sprites.end());
    }
}

void ParticleSystem::Reseed()
{
    random.Seed(nextSeed ? *nextSeed : Random::Effects().Next());
    nextSeed.reset();
}

Affine ParticleSystem::BirthSpace() const
{
    return emitter.followsNode ? Affine{} : GetNode().LocalToWorld();
}

void ParticleSystem::EmitDue()
{
    const double elapsed = Time::Now() - *startedAt - emitter.delay;
    const double end = emitter.loops ? NEVER : emitter.duration;
    // Tests the previous emission, not this one, so the frame that crosses the end still emits its
    // last share. A play of no duration also gets one pass for its bursts, because `emittedUntil`
    // starts at -1.
    if (elapsed < 0 || emittedUntil > end) {
        return;
    }
    for (const Emitter::Burst& burst : emitter.bursts) {
        // A long frame that passes the same burst in several loops still fires it once.
        if (TimesPassed(emitter, burst.time, elapsed) > TimesPassed(emitter, burst.time, emittedUntil)) {
            for (int i = 0; i < burst.count; ++i) {
                Spawn({});
            }
        }
    }

    // A stream is spread along the way that the node came, or a fast one would leave clumps.
    const Vec2 origin = BirthSpace().origin;
    const Vec2 back = lastOrigin.value_or(origin) - origin;
    // Only time inside the emission window earns particles. With a duration of 1, a step from 0.9
    // to 1.3 counts as 0.1 s, which is 5 particles at a rate of 50.
    owed += std::max(emitter.rate, 0.0f) * static_cast<float>(std::min(elapsed, end) - std::max(emittedUntil, 0.0));
    const float due = std::min(std::floor(owed), static_cast<float>(MAX_PARTICLES));
    // With four due, the shifts are 3/4, 1/2, 1/4 and 0 of the way back, so the last is born where
    // the node is now.
    for (float left = due - 1; left >= 0; --left) {
        Spawn(back * (left / due));
    }
    // Keeps the fraction alone: 2.7 leaves 0.7 for the next frame. Whole particles above the limit
    // are forfeited.
    owed -= std::floor(owed);
    emittedUntil = elapsed;
    lastOrigin = origin;
}

void ParticleSystem::Spawn(Vec2 shift)
{
    if (particles.size() >= MAX_PARTICLES) {
        return;
    }
    const Affine space = BirthSpace();
    const auto [place, outwards] = RollBirthplace(random, emitter);
    // Rolled even when there is no direction to use, which keeps the later numbers in their
    // places.
    const float heading = Roll(random, emitter.direction.value_or(0));
    const Vec2 way = emitter.direction ? UnitVector(heading) : outwards;
    const int tint = RollIndex(random, emitter.colors.size());
    // Braced values are evaluated from first to last, so the order of these fields is also the
    // order of the rolls.
    particles.push_back(
        {.position = space.Apply(place) + shift,
         .velocity = space.ApplyToVector(way * Roll(random, emitter.speed)),
         .lifetime = Roll(random, emitter.lifetime),
         .size = Roll(random, emitter.size) * UniformScale(space),
         .rotation = Roll(random, emitter.rotation) + glm::degrees(std::atan2(space.xAxis.y, space.xAxis.x)),
         .spin = Roll(random, emitter.spin),
         .flutter = Roll(random, emitter.flutter),
         .color = emitter.colors.empty() ? color : color * emitter.colors[tint],
         .sprite = RollIndex(random, sprites.size())});
}

void ParticleSystem::Fly(float seconds)
{
    const float fall = emitter.gravity * UniformScale(BirthSpace()) * seconds;
    // Exponential decay gives the same speed loss whatever the frame rate: two half steps multiply
    // to one whole step.
    const float damping = std::exp(-emitter.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= fall;
        particle.velocity *= damping;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(Painter& painter)
{
    if (particles.empty()) {
        return;
    }
    const Affine& toWorld = GetNode().LocalToWorld();
    Affine space = emitter.followsNode ? toWorld : Affine{};
    // Added to the origin after the node's transform, so the offset grows with the node's scale
    // but doesn't turn with it.
    space.origin += emitter.drawOffset * UniformScale(toWorld);
    const Sprite flat = Sprite::Flat();

    painter.SetBlend(emitter.blend);
    for (const Particle& particle : particles) {
        // A particle born with no lifetime has not yet been through the sweep in `Fly`. Skipping
        // it also keeps the divisions by lifetime off zero.
        if (particle.age >= particle.lifetime) {
            continue;
        }
        // The index was rolled for the pictures at birth, and `SetSprites` may have left fewer
        // since. Index 5 among three pictures becomes 2.
        const Sprite& sprite = sprites.empty() ? flat : sprites[particle.sprite % sprites.size()];
        const float alpha = particle.color.a * Over(emitter.alphaOverLife, particle.age / particle.lifetime);
        if (sprite) {
            painter.SetSpace(space * Placement(particle, emitter));
            // One unit wide and in proportion, so 64 by 32 becomes 1 by 0.5; `Placement` brings
            // the size.
            painter.Draw(sprite, Rect::Around({}, sprite.Size() / sprite.Size().x), particle.color.WithAlpha(alpha));
        }
    }
}
