#pragma once

#include "core/kit/Kit.h"

/// The big button of the play page.
class MenuLevelButton : public Component {
public:
    static constexpr Vec2 SIZE{600, 230};

    Ref<Text> levelText;
    /// The cup of a level rush, which starts switched off.
    Ref<Node> trophyJumpWrapper;
    /// Shown in the Heaven Trial's look only.
    Ref<Text> heavenTrialRankText;
    Ref<Text> heavenTrialDaysText;

    /// Names the level, or the stage of the Heaven Trial, that is next.
    void ShowCurrentLevel();
    /// Names the one before it, which has just been won.
    void ShowPreviousLevel();
    /// Switches between the two looks, and names the current level.
    void ToggleHeavenTrial(bool inTrial);
    /// Presses itself, and comes back up with the current level.
    void Animate();

private:
    void Build() override;
    ui::Element HeavenTrialTags();
    void Release();

    Ref<Node> wrapper;
    Ref<Node> face;
    Ref<Node> heavenTrialWrapper;
    Ref<ParticleSystem> starsPS;
    Ref<ParticleSystem> outerPS;
};
