/*
 * Steps a 64-bit state and mixes it into numbers, with two shared generators whose draws do not
 * advance each other.
 */
#include "engine/base/Random.h"

Random& Random::Rules()
{
    static Random generator;
    return generator;
}

Random& Random::Effects()
{
    static Random generator;
    return generator;
}

std::uint64_t Random::Next()
{
    // SplitMix64: every output is fully mixed, so neighbouring seeds give unrelated games.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15U;
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
    return mixed ^ (mixed >> 31U);
}

float Random::Value()
{
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds to
    // 1.
    return static_cast<float>(Next() >> 40U) * 0x1p-24f;
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // Widened because the difference can overflow an int. Range(-2, 3) has a count of 5 and gives
    // -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}
