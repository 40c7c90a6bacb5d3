#pragma once

#include "engine/Core.h"

class Text;

/// Slides in at its node's place, takes the level's stars and credits them. A touch credits the rest at once.
class PiggyBankPanel : public Component {
public:
    /// A star sets off from each of `sources`, which are points of the world.
    void Play(const std::vector<Vec2>& sources, Action onFinished);

private:
    void Build() override;
    void Update() override;
    void ScheduleStar(Vec2 source, double time);
    void Credit(Node& star);
    void ShowCount();
    void Bounce(Node& part, double delay);

    Ref<Node> piggyBankPanel;
    Ref<Node> card;
    Ref<Node> piggyIcon;
    Ref<Text> piggyBankText;
    Sequence piggyBankSequence;
};
