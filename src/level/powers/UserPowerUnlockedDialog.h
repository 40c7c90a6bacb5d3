/*
 * Declares a dialog that is filled through Initialize and overrides three animation stages to add
 * sound and sparkles; the references are bound by Layout, so Initialize can use them only after
 * that.
 */
#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/types/NewUserPowerTutorialType.h"

class ParticleSystem;

/// The menu's announcement of a new power.
class UserPowerUnlockedDialog : public BaseDialog {
public:
    UserPowerUnlockedDialog() : BaseDialog({.inTime = 0.5, .outTime = 0.1, .hidesOnBack = true}) {}

    void Initialize(NewUserPowerTutorialType type);

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void OutAnimationStarted() override;

    Ref<Image> picture;
    Ref<Text> nameText;
    Ref<Text> descText;
    Ref<ParticleSystem> sparksPS;
};
