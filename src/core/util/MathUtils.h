#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <string>

namespace MathUtils {

/// A counter's text. Those up to 999 are formatted only once.
std::string GetStringNumber(int number);
/// 0 gives nothing. Throws std::out_of_range outside 0..3999.
std::string ToRoman(int number);
Vec2 PosAtCircle(Vec2 center, float radius, float degrees);
/// Not clamped.
float Map(float x, float inMin, float inMax, float outMin, float outMax);
/// An angle outside the bounds is tried a full turn further, and then goes to the bound nearer on the circle.
float ClampAngle(float angle, float min, float max);
/// Never negative for a positive `m`.
int Mod(int x, int m);

template <class Items>
void Shuffle(Items& items, Random& random = Random::Rules())
{
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) {
        std::swap(items[i], items[random.Range(i, count)]);
    }
}

} // namespace MathUtils
