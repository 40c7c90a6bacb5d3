/*
 * Describes particle effects as Spray values and plays them as layers of particle systems. The
 * recipes in BoardParticles fill in an emitter through Burst, and the modifiers return changed
 * copies, so that they can be chained. ParticleGroup builds one system per spray, plus a second
 * where a shadow is wanted, and keeps the sprays as the full-strength reference. Play then scales
 * the counts from that reference, sets the tint and starts the layers.
 */
#include "board/effects/BoardParticles.h"

#include "core/assets/GlobalAssets.h"

namespace {

// Pictures of a set are numbered from 0 to 3.
constexpr int PICTURES_IN_A_SET = 4;

// The curves run over a particle's life, from 0 at birth to 1 at its end. This one keeps the full
// size for 65% of the life and then shrinks to nothing.
const Curve SHRINK_AT_END = Curve::Through({{0, 1}, {0.65f, 1}, {1, 0}});
const Curve FADE_OUT = Curve::Through({{0, 1}, {0.35f, 0.85f}, {1, 0}});
const Curve SWELL = Curve::Through({{0, 0.25f}, {0.3f, 0.8f}, {1, 1}});
const Curve COME_AND_GO = Curve::Through({{0, 0}, {0.25f, 1}, {0.7f, 0.9f}, {1, 0}});

// A name that ends in an underscore stands for a set: "name_" becomes name_0 to name_3. Any other
// name is a single picture. The particles come in one burst at time 0, which Stream relies on
// later.
Spray Burst(const std::string& sprite, int count, Emitter emitter)
{
    if (sprite.ends_with('_')) {
        for (int index = 0; index < PICTURES_IN_A_SET; ++index) {
            emitter.sprites.push_back(sprite + std::to_string(index));
        }
    } else {
        emitter.sprites = {sprite};
    }
    emitter.bursts = {{0, count}};
    return {std::move(emitter)};
}

// A range on both sides of the value: 10 with the default share gives 7 to 13.
Spread Around(float value, float share = 0.3f)
{
    return {value * (1 - share), value * (1 + share)};
}

// Takes the spray by value, so a modifier never alters the spray that it is called on.
template <class Change>
Spray Changed(Spray spray, Change change)
{
    change(spray);
    return spray;
}

void PlayLayer(ParticleSystem& system, const Emitter& full, float amount, std::uint64_t seed)
{
    // Amounts are taken from the full emitter, not from what the system holds now, or repeated
    // plays at half strength would dwindle: 8, 4, 2.
    system.emitter.rate = full.rate * amount;
    for (std::size_t index = 0; index < full.bursts.size(); ++index) {
        // Rounded up, so that a burst of one particle survives: half of 1 stays 1, and half of 5
        // becomes 3.
        system.emitter.bursts[index].count = static_cast<int>(std::ceil(full.bursts[index].count * amount));
    }
    system.SetSeed(seed);
    system.Play();
}

} // namespace

Spray Spray::In(Color color) const
{
    return In(std::vector{color});
}

Spray Spray::In(std::vector<Color> colors) const
{
    return Changed(*this, [&](Spray& spray) { spray.emitter.colors = std::move(colors); });
}

Spray Spray::Tinted() const
{
    // Sets just a mark; the colour itself arrives with each Play.
    return Changed(*this, [](Spray& spray) { spray.tinted = true; });
}

Spray Spray::Solid() const
{
    return Changed(*this, [](Spray& spray) { spray.emitter.blend = Blend::Alpha; });
}

Spray Spray::After(float seconds) const
{
    return Changed(*this, [seconds](Spray& spray) { spray.emitter.delay = seconds; });
}

// Scales the area, speed and size together, but not the count, lifetime, gravity or drag. Twice a
// speed of 2.5 to 6 is 5 to 12.
Spray Spray::Times(float factor) const
{
    return Changed(*this, [factor](Spray& spray) {
        spray.emitter.area *= factor;
        for (Spread* spread : {&spray.emitter.speed, &spray.emitter.size}) {
            *spread = {spread->min * factor, spread->max * factor};
        }
    });
}

Spray Spray::Stream(float seconds) const
{
    return Changed(*this, [seconds](Spray& spray) {
        // The burst's count turns into the steady rate, and the burst goes away so that it does
        // not fire as well. The count must be read before the clearing, and the spray must still
        // have its burst, so Stream cannot be applied twice.
        spray.emitter.rate = static_cast<float>(spray.emitter.bursts.front().count);
        spray.emitter.bursts.clear();
        spray.emitter.duration = seconds;
    });
}

void ParticleGroup::Build()
{
    const auto add = [this](const Emitter& emitter, float depth) -> ParticleSystem& {
        Node& node = GetNode().AddChild("Layer");
        node.sortingOrder = emitter.blend == Blend::Additive ? GlobalAssets::PARTICLES_ADDITIVE_SORTING_ORDER
                                                             : GlobalAssets::PARTICLES_ALPHA_SORTING_ORDER;
        node.depth = depth;
        return node.Add<ParticleSystem>(emitter);
    };
    for (const Spray& spray : sprays) {
        // Layers are added in the order of the sprays, because Play pairs the two by index.
        Layer& layer = layers.emplace_back(Layer{add(spray.emitter, 0)});
        if (spray.castsShadow) {
            // The shadow is a second system with the same emitter, shifted a little and coloured a
            // faint black. Play leaves its colour alone, so a tint never reaches it.
            layer.shadow = add(spray.emitter, 1);
            layer.shadow->color = Color::Black().WithAlpha(0.3f);
            layer.shadow->emitter.drawOffset = {0.03f, -0.08f};
        }
    }
}

void ParticleGroup::Play(Color tint, float amount)
{
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const auto& [particles, shadow] = layers[index];
        // One seed serves both the particles and their shadow, so that the shadow repeats the same
        // random paths. A new one is drawn for each layer and each play.
        const std::uint64_t seed = Random::Effects().Next();
        // White is set again for layers without a tint, so they keep the colours of their emitter.
        particles->color = sprays[index].tinted ? tint : Color::White();
        PlayLayer(*particles, sprays[index].emitter, amount, seed);
        if (shadow) {
            PlayLayer(*shadow, sprays[index].emitter, amount, seed);
        }
    }
}

void ParticleGroup::Stop()
{
    for (const Layer& layer : layers) {
        layer.particles->Stop();
        if (layer.shadow) {
            layer.shadow->Stop();
        }
    }
}

ParticleGroup& AddParticles(Node& parent, std::vector<Spray> sprays)
{
    return parent.AddChild("Particles").Add<ParticleGroup>(std::move(sprays));
}

// Accepts null for a group that was never built, as happens when effects do not build their look.
void PlayIfBuilt(ParticleGroup* group, Color tint)
{
    if (group) {
        group->Play(tint);
    }
}

namespace BoardParticles {

std::vector<Color> Rainbow()
{
    return {GlobalAssets::BLOCK_RED,   FIRE, GOLD, GlobalAssets::BLOCK_GREEN, GlobalAssets::BLOCK_BLUE,
            GlobalAssets::BLOCK_PURPLE};
}

Spray Debris(const std::string& sprite, int count, float size)
{
    Spray spray = Burst(sprite, count,
                        {.shape = Emitter::Shape::Box,
                         .area = {0.65f, 0.65f},
                         .direction = Spread{35, 145},
                         .lifetime = {0.6f, 0.95f},
                         .speed = {2.5f, 6.5f},
                         .size = Around(size),
                         .rotation = {0, 360},
                         .spin = {-420, 420},
                         .gravity = 24,
                         .sizeOverLife = SHRINK_AT_END});
    spray.castsShadow = true;
    return spray;
}

Spray Crumbs(const std::string& sprite, int count, float size)
{
    return Burst(sprite, count,
                 {.shape = Emitter::Shape::Disc,
                  .area = {0.6f, 0.6f},
                  .lifetime = {0.35f, 0.65f},
                  .speed = {2.5f, 6},
                  .size = Around(size, 0.4f),
                  .rotation = {0, 360},
                  .spin = {-500, 500},
                  .gravity = 9,
                  .drag = 3,
                  .sizeOverLife = SHRINK_AT_END});
}

// The numbers fit together: at speed 8 against gravity 20 a picture going straight up peaks after
// 0.4 seconds, 1.6 units high, and is back at its starting height after 0.8. It is largest near
// the peak and shrinks away in the last fifth of its one second.
Spray Leap(const std::string& sprite, float size)
{
    Spray spray = Burst(sprite, 1,
                        {.direction = Spread{72, 108},
                         .lifetime = 1,
                         .speed = 8,
                         .size = size,
                         .spin = {-70, 70},
                         .gravity = 20,
                         .sizeOverLife = Curve::Through({{0, 0.7f}, {0.35f, 1.15f}, {0.8f, 1}, {1, 0}})});
    spray.castsShadow = true;
    return spray;
}

// Weak gravity, strong drag and a flutter make these pieces sink slowly, where Debris drops fast.
Spray Drift(const std::string& sprite, int count, float size)
{
    return Burst(sprite, count,
                 {.shape = Emitter::Shape::Disc,
                  .area = {0.6f, 0.6f},
                  .lifetime = {0.75f, 1.05f},
                  .speed = {2.5f, 5.5f},
                  .size = Around(size),
                  .rotation = {0, 360},
                  .spin = {-200, 200},
                  .flutter = {0.3f, 1},
                  .gravity = 5,
                  .drag = 4,
                  .sizeOverLife = SHRINK_AT_END});
}

Spray Rising(const std::string& sprite, int count, float size)
{
    return Burst(sprite, count,
                 {.blend = Blend::Additive,
                  .shape = Emitter::Shape::Disc,
                  .area = {0.7f, 0.3f},
                  .direction = Spread{65, 115},
                  .lifetime = {0.5f, 0.9f},
                  .speed = {1, 2.6f},
                  .size = Around(size, 0.5f),
                  .drag = 1,
                  .sizeOverLife = COME_AND_GO});
}

Spray Smoke(int count, float size)
{
    return Burst("fx/smoke", count,
                 {.shape = Emitter::Shape::Disc,
                  .area = Vec2(size * 0.6f),
                  .lifetime = {0.3f, 0.5f},
                  .speed = Around(size * 3),
                  .size = Around(size),
                  .rotation = {0, 360},
                  .spin = {-90, 90},
                  .drag = 5,
                  .colors = {Color::White().WithAlpha(0.75f)},
                  .sizeOverLife = SWELL,
                  .alphaOverLife = FADE_OUT});
}

Spray Sparks(const std::string& sprite, int count, float speed, float size)
{
    return Burst(sprite, count,
                 {.blend = Blend::Additive,
                  .lifetime = {0.4f, 0.75f},
                  .speed = Around(speed, 0.5f),
                  .size = Around(size, 0.4f),
                  .rotation = {0, 360},
                  .spin = {-240, 240},
                  .drag = 3.5f,
                  .sizeOverLife = SHRINK_AT_END});
}

Spray Streaks(int count, float speed)
{
    return Burst("fx/trail", count,
                 {.blend = Blend::Additive,
                  .lifetime = {0.25f, 0.5f},
                  .speed = Around(speed, 0.45f),
                  .size = Around(std::min(0.35f + speed / 25, 1.1f)),
                  .streak = 1.6f,
                  .drag = 4,
                  .sizeOverLife = SHRINK_AT_END,
                  .alphaOverLife = FADE_OUT});
}

// A single particle that swells and fades over exactly the given time.
Spray Pulse(const std::string& sprite, float size, float seconds)
{
    return Burst(sprite, 1,
                 {.blend = Blend::Additive,
                  .lifetime = seconds,
                  .size = size,
                  .sizeOverLife = SWELL,
                  .alphaOverLife = FADE_OUT});
}

Spray Flash(float size)
{
    return Pulse("fx/glow", size, 0.25f);
}

Spray Implosion(const std::string& sprite, int count, float radius, float seconds)
{
    const bool streaks = sprite == "fx/trail";
    return Burst(sprite, count,
                 {.blend = Blend::Additive,
                  .shape = Emitter::Shape::Ring,
                  .area = Vec2(radius * 2),
                  .lifetime = seconds,
                  .speed = {-radius / seconds, -0.7f * radius / seconds},
                  .size = Around(std::min(radius, 3.5f) * (streaks ? 0.3f : 0.14f)),
                  .streak = streaks ? 1.5f : 0,
                  .alphaOverLife = COME_AND_GO,
                  .followsNode = true});
}

// Very short lives and random angles make the picture flicker around the node, which the particles
// follow.
Spray Crackle(int count, float width)
{
    return Burst("fx/zap", count,
                 {.blend = Blend::Additive,
                  .shape = Emitter::Shape::Disc,
                  .area = Vec2(width * 0.7f),
                  .lifetime = {0.08f, 0.18f},
                  .size = Around(width * 0.8f),
                  .rotation = {0, 360},
                  .colors = {Color::White(), ELECTRIC},
                  .followsNode = true});
}

// The rate goes in as a burst count, and Stream makes it a flow that lasts for the given time.
Spray Wake(const std::string& sprite, int rate, float size, float seconds)
{
    return Burst(sprite, rate,
                 {.blend = Blend::Additive,
                  .shape = Emitter::Shape::Disc,
                  .area = {0.35f, 0.35f},
                  .lifetime = {0.3f, 0.6f},
                  .speed = {0.2f, 1.3f},
                  .size = Around(size, 0.4f),
                  .rotation = {0, 360},
                  .spin = {-180, 180},
                  .sizeOverLife = Curve::Through({{0, 1}, {1, 0}})})
        .Stream(seconds);
}

std::vector<Spray> Explosion(float size, Color color)
{
    // Larger explosions get more particles: size 3 gives 6 + 6 = 12, and half as many streaks.
    const int count = static_cast<int>(6 + size * 2);
    return {Smoke(count, size * 0.42f).In({color, Lerp(color, Color::White(), 0.5f), Color::Hex(0xfff3d6)}),
            Pulse("fx/burst", size * 1.25f, 0.32f).Solid().In(FIRE),
            Pulse("fx/burst", size * 0.85f, 0.28f).Solid().In(GOLD),
            Pulse("fx/burst", size * 0.45f, 0.22f).Solid(),
            Crumbs("fx/star", count, 0.9f / size).Times(size * 0.5f).In({GOLD, color}),
            Flash(size * 1.7f).In(FIRE.WithAlpha(0.35f)),
            Pulse("fx/shockwave", size * 1.35f, 0.45f).In(GOLD.WithAlpha(0.6f)).After(0.06f),
            Streaks(count / 2, size * 5).In(GOLD)};
}

std::vector<Spray> Flourish(float size)
{
    return {Flash(size * 1.3f).In(Color::White().WithAlpha(0.4f)).Tinted(), Pulse("fx/ring", size, 0.4f).Tinted(),
            Pulse("fx/flash", size * 0.7f, 0.16f),
            Sparks("fx/star", static_cast<int>(size * 4), size * 2.2f, 0.3f).Solid().Tinted(),
            Sparks("fx/spark", static_cast<int>(size * 3), size * 1.6f, 0.4f)};
}

} // namespace BoardParticles
