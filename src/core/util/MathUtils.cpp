/*
 * Small helpers for numbers: texts for counters and Roman numerals, points on a circle, mapping
 * between ranges, limits for angles and a wrapped remainder. The only state they keep is the table
 * of number texts, filled at its first use.
 */
#include "core/util/MathUtils.h"

#include <array>
#include <stdexcept>

namespace MathUtils {

std::string GetStringNumber(int number)
{
    static const auto STRING_NUMBERS = [] {
        std::array<std::string, 1000> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = std::to_string(i);
        }
        return texts;
    }();
    // A negative number turns into a huge index and so takes the path that formats it afresh.
    const auto index = static_cast<std::size_t>(number);
    return index < STRING_NUMBERS.size() ? STRING_NUMBERS[index] : std::to_string(number);
}

std::string ToRoman(int number)
{
    // Descending, with pairs such as CM among them, so taking the largest value that fits is
    // enough: 1994 gives M, CM, XC, IV.
    static constexpr std::pair<int, const char*> SYMBOLS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    if (number < 0 || number > 3999) {
        throw std::out_of_range("insert value betwheen 1 and 3999");
    }
    std::string numeral;
    for (const auto& [value, symbol] : SYMBOLS) {
        for (; number >= value; number -= value) {
            numeral += symbol;
        }
    }
    return numeral;
}

Vec2 PosAtCircle(Vec2 center, float radius, float degrees)
{
    const float radians = glm::radians(degrees);
    return center + Vec2{std::cos(radians), std::sin(radians)} * radius;
}

float Map(float x, float inMin, float inMax, float outMin, float outMax)
{
    // 5 in 0..10 mapped onto 100..200 gives 150. inMin and inMax must differ, as their distance is
    // the divisor.
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float ClampAngle(float angle, float min, float max)
{
    const auto inside = [min, max](float value) { return value >= min && value <= max; };
    const bool spansZero = min < 0 && max > 0;
    // Bounds that start at 0, or that end at or below it, get a plain clamp without the second
    // try.
    if (inside(angle) || (!spansZero && min <= 0)) {
        return std::min(std::max(angle, min), max);
    }
    // With bounds -30..30, 350 becomes -10 and fits. With 30..90, -300 becomes 60.
    angle += spansZero ? -360.0f : 360.0f;
    if (inside(angle)) {
        return angle;
    }
    return std::abs(ShortestTurn(angle, min)) < std::abs(ShortestTurn(angle, max)) ? min : max;
}

int Mod(int x, int m)
{
    // In C++ -1 % 5 is -1; adding 5 and reducing again gives 4. `m` must not be 0.
    return (x % m + m) % m;
}

} // namespace MathUtils
