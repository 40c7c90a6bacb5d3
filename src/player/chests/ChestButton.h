#pragma once

#include "core/kit/Kit.h"
#include "player/chests/ChestType.h"

class FloatingWarpAnimation;

/// A chest on the menu. It shows its progress, or pulses and glows when it can be opened.
class ChestButton : public Component {
public:
    static constexpr float WIDTH = 470;
    static constexpr float HEIGHT = 170;

    bool Ready() const { return ready; }
    void ToggleReady(bool value);
    void PlayBlast();
    void FadeGlowFast();
    /// The chest's picture, for things to fly to.
    Node& Icon() const { return *icon; }

protected:
    explicit ChestButton(ChestType chestType) : chestType(chestType) {}

    /// What stands under the chest's name while it is not ready.
    virtual ui::Element Progress() = 0;

private:
    void Build() final;
    ui::Element Face();
    ui::Element Caption();

    ChestType chestType;
    bool ready = false;
    Ref<Node> scaleAnimationWrapper;
    Ref<Node> background;
    Ref<Node> icon;
    Ref<Node> readyItems;
    Ref<Node> notReadyItems;
    Ref<Image> glowImage;
    Ref<FloatingWarpAnimation> floatingWarpAnimation;
    std::vector<Ref<ParticleSystem>> blastPS;
    Sequence scaleSequence;
};

class ChestButton_Level : public ChestButton {
public:
    ChestButton_Level() : ChestButton(ChestType::LEVEL_CHEST) {}

    void UpdateLevelText(int nextOpenLevel);

private:
    ui::Element Progress() override;

    Ref<Text> nextLevelText;
};

class ChestButton_Star : public ChestButton {
public:
    static constexpr int STARS_MAX_COUNT = 20;

    ChestButton_Star() : ChestButton(ChestType::STAR_CHEST) {}

    void UpdateStarCount(int count);
    int CurrentCount() const { return currentCount; }

private:
    ui::Element Progress() override;

    Ref<Text> starCountText;
    Ref<Slider> fillSlider;
    int currentCount = 0;
};
