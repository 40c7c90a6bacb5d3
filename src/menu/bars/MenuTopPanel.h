#pragma once

#include "core/kit/Kit.h"

/// The bar over every page: lives, coins and the settings.
class MenuTopPanel : public Component {
public:
    Ref<Node> livesButton;
    Ref<Node> coinsButton;
    Ref<Text> lifeCountText;
    /// The heart and the coin, for things to fly to.
    Ref<Node> heart;
    Ref<Node> coinAnimationHook;
    Ref<ParticleSystem> coinParticles;

    void SetInfiniteLivesMode(bool infiniteLives);
    /// Shows a number other than the stored one, until the coins next change.
    void SetCoinsCount(int count);
    /// Shows the stored coins.
    void OnCoinsChanged();

private:
    void Build() override;
    void OnFirstFrame() override;
    ui::Element LivesCounter();
    ui::Element CoinsCounter();

    void OnHealthChanged();
    void OnNextHealthTimeTextChanged();
    void OnInfiniteLivesEndTimeTextChanged();
    void OnMenuParticlesToggled(bool shown);
    void LivesButtonClicked();
    void CoinsButtonClicked();
    void SettingsButtonClicked();

    Ref<Text> nextLifeTimeText;
    Ref<Text> coinsCountText;
    Ref<Node> infiniteLivesIcon;
    Ref<ParticleSystem> infiniteLivesPS;
    bool infiniteLivesMode = false;
    bool healthFull = false;
};
