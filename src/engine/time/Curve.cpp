/*
 * Turns progress into a blend factor in one of three ways: a named ease, a plain function or a
 * smooth run through keys. Through prepares a slope for each key once, and the call operator
 * clamps the progress and picks the way. Copies of a curve share the finished knots, which are
 * never changed after that.
 */
#include "engine/time/Curve.h"

#include "engine/base/Math.h"

#include <array>

namespace {

// Four parabolas that meet at height 1. STIFFNESS is SPAN squared, so a hop equals (2.75t -
// centre)² + floor; at t = 1 / 2.75 the second gives 0.25 + 0.75 = 1, where the first also ends.
// Changing one constant alone breaks the joins.
float OutBounce(float t)
{
    constexpr float STIFFNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto hop = [t](float centre, float floor) {
        return STIFFNESS * (t - centre / SPAN) * (t - centre / SPAN) + floor;
    };
    if (t < 1 / SPAN) {
        return hop(0, 0);
    }
    if (t < 2 / SPAN) {
        return hop(1.5f, 0.75f);
    }
    return t < 2.5f / SPAN ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are its reflections.
constexpr std::array<float (*)(float), 10> EASES_IN{
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * PI / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

float Evaluate(Ease ease, float t)
{
    // The ends are returned exactly, since some formulas miss them: the exponential one gives
    // 2^-10 at 0, not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return t;
    }
    // Relies on `Ease` listing in, out and in-out for each family in the table's order. OutCubic
    // has index 7: 7 / 3 = 2 picks the cube and 7 % 3 = 1 the "out" form, so t = 0.5 gives 1 -
    // 0.125 = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = EASES_IN.at(index / 3);
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Gradient(const Curve::Key& from, const Curve::Key& to)
{
    // Keys at the same time count as flat, which avoids dividing by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

Curve Curve::Through(std::vector<Key> keys)
{
    std::vector<Knot> knots;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == keys.size();
        const float before = first ? 0 : Gradient(keys[i - 1], keys[i]);
        const float after = last ? 0 : Gradient(keys[i], keys[i + 1]);
        // The harmonic mean, and a flat tangent at every turning point, keep each stretch monotonic.
        const float inner = before * after > 0 ? 2 * before * after / (before + after) : 0;
        // An end key has one neighbour and the missing gradient is 0, so the sum is the gradient
        // of its only stretch. Between gradients 1 and 3 an inner key gets 6 / 4 = 1.5.
        knots.push_back({keys[i], first || last ? before + after : inner});
    }
    Curve curve;
    // Without keys, `knots` stays null and the curve is the linear default.
    if (!knots.empty()) {
        curve.knots = std::make_shared<const std::vector<Knot>>(std::move(knots));
    }
    return curve;
}

float Curve::operator()(float progress) const
{
    const float t = Clamp01(progress);
    if (knots) {
        return Interpolate(t);
    }
    return function ? function(t) : Evaluate(ease, t);
}

float Curve::Interpolate(float progress) const
{
    // Finds the first key later than the progress. Of several keys at one time the last becomes
    // `previous`, so the value jumps there and `span` is never zero.
    const auto next = std::ranges::upper_bound(*knots, progress, {}, [](const Knot& knot) { return knot.key.time; });
    if (next == knots->begin()) {
        return next->key.value;
    }
    const Knot& previous = *std::prev(next);
    if (next == knots->end()) {
        return previous.key.value;
    }
    const float span = next->key.time - previous.key.time;
    const float t = (progress - previous.key.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite blend: the first term joins the values with flat ends, the second adds the
    // slopes and vanishes at both keys. From (0, 0) to (1, 1) with slopes of 1, t = 0.25 gives
    // 0.15625 + 0.09375 = 0.25.
    return Lerp(previous.key.value, next->key.value, t * t * (3 - 2 * t)) +
           span * t * rest * (previous.slope * rest - next->slope * t);
}
