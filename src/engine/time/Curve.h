#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// A blend factor over progress 0..1. The factor is not clamped and need not end at 1. Cheap to copy.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve(Ease ease = Ease::Linear) : ease(ease) {}
    explicit Curve(float (*function)(float)) : function(function) {}

    /// Runs smoothly through the keys, which are in order of time, and never overshoots between two of them.
    static Curve Through(std::vector<Key> keys);

    float operator()(float progress) const;

private:
    struct Knot {
        Key key;
        float slope;
    };

    float Interpolate(float progress) const;

    Ease ease = Ease::Linear;
    float (*function)(float) = nullptr;
    std::shared_ptr<const std::vector<Knot>> knots;
};
