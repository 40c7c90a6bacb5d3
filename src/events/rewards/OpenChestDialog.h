/*
 * Declares the chest dialog, which fades in and derives all that differs between the chests from
 * one ChestType.
 */
#pragma once

#include "events/rewards/TreasureDialog.h"
#include "player/chests/ChestType.h"

class Rig;

/// Opens the level chest or the star chest.
class OpenChestDialog : public TreasureDialog {
public:
    OpenChestDialog() : TreasureDialog(DialogAnimationType::FADE) {}

    void Initialize(ChestType type);

private:
    ui::Element Layout() override;
    void OnShow() override;
    void Open() override;
    void SkipClicked() override;
    void Fall();
    void HitTheGround();

    ChestType chestType = ChestType::LEVEL_CHEST;
    Ref<Rig> chestAnimation;
    Ref<Image> gradientBg;
    Ref<ParticleSystem> dustPS;
    // Kept from Open so that SkipClicked can tell whether the opening still runs, and at what
    // speed.
    Sequence openSequence;
};
