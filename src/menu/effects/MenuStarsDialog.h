#pragma once

#include "core/dialogs/BaseDialog.h"

#include <array>

/// A clear overlay in which the stars of a won level fly from the level button into the star chest.
class MenuStarsDialog : public BaseDialog {
public:
    static constexpr int MAX_STARS = 3;

    MenuStarsDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0, .outTime = 0, .dims = false})
    {}

    /// The stars must have been stored already.
    void Initialize(int count);

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void Land(int index);

    std::array<Ref<Node>, MAX_STARS> stars;
    std::array<Ref<ParticleSystem>, MAX_STARS> starsFollowPS;
    int starCount = 0;
    /// What the chest shows while the stars arrive.
    int temporaryStarCount = 0;
};
