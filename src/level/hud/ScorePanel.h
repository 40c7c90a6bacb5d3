#pragma once

#include "engine/Core.h"

class OptimizedSlider;
class ParticleSystem;
class Text;

/// One of the three stars over the score bar.
class GameProgressStar : public Component {
public:
    bool Active() const { return active; }
    void Activate();
    void Deactivate();

private:
    void Build() override;

    bool active = false;
    Ref<Node> bg;
    Ref<Node> front;
    Ref<ParticleSystem> starsPS;
    Sequence sequence;
};

/// The level's name, the score as a bar, and the stars that it has earned. Its node covers the screen.
class ScorePanel : public Component {
public:
    /// A star lights once the bar is fuller than this.
    static constexpr std::array STAR_THRESHOLDS{0.271f, 0.66f, 0.872f};

    void SetTitle(const std::string& text);
    /// Lights the stars that it passes, and never puts one out.
    void SetFill(float fill, bool immediate);
    void SwitchStarsOff();
    int CountLitStars() const;

private:
    void Build() override;

    Ref<Text> title;
    Ref<OptimizedSlider> starsProgress;
    std::array<Ref<GameProgressStar>, STAR_THRESHOLDS.size()> progressStars;
};
