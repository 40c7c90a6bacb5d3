#pragma once

#include "engine/Core.h"

class ParticleSystem;
class Text;

/// Counts up what a won level adds to the friendly fun, and slides away. The backend does the adding.
class FriendlyFunLabel : public Component {
public:
    /// Shows nothing for a score that is worth no points.
    void Play(int score);

private:
    void Build() override;

    Ref<Node> label;
    Ref<Text> pointsText;
    Ref<ParticleSystem> sparks;
};
