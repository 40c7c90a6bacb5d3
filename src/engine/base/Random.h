#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// A small seedable generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// For everything that decides the game.
    static Random& Rules();
    /// For what only the eye sees, so that drawing or not drawing never changes the game.
    static Random& Effects();

    void Seed(std::uint64_t seed) { state = seed; }
    std::uint64_t Next();

    /// In [0, 1).
    float Value();
    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Range(int min, int max);
    float Range(float min, float max);

    /// One of the items, which must not be empty.
    template <class Items>
    auto& Pick(Items& items)
    {
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items)
    {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t state;
};
