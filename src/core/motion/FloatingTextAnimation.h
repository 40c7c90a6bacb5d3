#pragma once

#include "engine/text/Text.h"

/// The toast: a line that pops up, rises and fades.
class FloatingTextAnimation : public Component {
public:
    /// In world units, over its second and a half.
    static constexpr float RISE = 0.5f;

    /// At a point of the world, in place of the line before.
    void Initialize(const std::string& message, Vec2 position);
    void Deactivate();

private:
    void Build() override;

    Ref<Text> text;
    Sequence sequence;
};
