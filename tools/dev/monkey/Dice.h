#pragma once

#include "engine/base/Random.h"

/// The monkey's own chance, apart from the game's.
class Dice : public Random {
public:
    using Random::Random;

    bool OneIn(int times) { return Range(0, times) == 0; }
    bool Chance(double probability) { return Value() < probability; }

    template <class T>
    T AnyOf(std::initializer_list<T> values)
    {
        return Pick(values);
    }

    /// One of the rows, each as often as `weightOf` says.
    template <class Rows, class WeightOf>
    auto& Weighted(Rows& rows, WeightOf weightOf)
    {
        int total = 0;
        for (const auto& row : rows) {
            total += std::invoke(weightOf, row);
        }
        auto row = std::begin(rows);
        for (int left = Range(0, total); (left -= std::invoke(weightOf, *row)) >= 0;) {
            ++row;
        }
        return *row;
    }
};
