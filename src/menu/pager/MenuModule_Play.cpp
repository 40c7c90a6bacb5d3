/*
 * Lays out the home page and decides which dialog the level button opens. Layout binds the side
 * panels and the level button to public fields for other code to fill and use. Ground turns the
 * scenery into one large button behind them, likewise bound to a field, and attaches no click
 * action itself.
 */
#include "menu/pager/MenuModule_Play.h"

#include "core/dialogs/DialogManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/widgets/ButtonBase.h"
#include "engine/scene/Camera.h"
#include "events/competitions/JoinHeavenTrialDialog.h"
#include "level/LevelManager.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "menu/bars/MenuLevelButton.h"
#include "menu/bars/MenuSidePanel.h"
#include "menu/chapters/NoMoreLevelsDialog.h"
#include "menu/developer/DeveloperToolsDialog.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"

void MenuModule_Play::LevelButtonClicked()
{
    const PlayerData& player = *PlayerData::Instance;
    // A player in the trial gets the level dialog until its levels run out; one outside it is
    // invited to the trial on reaching MAX_LEVELS.
    if (player.IsInHeavenTrial() && !player.AreThereMoreHeavenTrialLevels()) {
        DialogManager::Show<NoMoreLevelsDialog>();
    } else if (!player.IsInHeavenTrial() && LevelManager::GetCurrentLevelNumber() == LevelManager::MAX_LEVELS) {
        DialogManager::Show<JoinHeavenTrialDialog>();
    } else {
        DialogManager::Show<LevelPrepareDialog>();
    }
}

ui::Element MenuModule_Play::Layout()
{
    // Negative offsets go down. The chests hang 14 below the top, so a row of that height leaves a
    // gap of 20 above the side panels.
    constexpr float BELOW_CHESTS = -ChestButton::HEIGHT - 34;
    const auto sidePanel = [](const char* name, Ref<MenuSidePanel>& field) {
        const Vec2 size = MenuSidePanel::SLOT_SIZE * Vec2(1, MenuSidePanel::SLOT_COUNT);
        return ui::Stack().Name(name).Size(size.x, size.y).With<MenuSidePanel>().Bind(field);
    };
    const ui::Element button = ui::Stack().Name("LevelButton").With<MenuLevelButton>().Bind(levelButton);
    // Six percent of the canvas height, so the button rises with taller screens: 115.2 on a canvas
    // 1920 high.
    const float buttonLift = Camera::CanvasSize().y * 0.06f;
    return ui::Stack({
        ChestManager::Instance->Buttons().Dock(ui::Anchor::Top, {0, -14}),
        sidePanel("LeftSidePanel", leftSidePanel).Dock(ui::Anchor::TopLeft, {12, BELOW_CHESTS}),
        sidePanel("RightSidePanel", rightSidePanel).Dock(ui::Anchor::TopRight, {-12, BELOW_CHESTS}),
        DeveloperToolsButton::Button().Dock(ui::Anchor::BottomLeft, {30, 20}),
        kit::Pressable(button)
            .Size(MenuLevelButton::SIZE.x, MenuLevelButton::SIZE.y)
            .Dock(ui::Anchor::Bottom, {0, buttonLift})
            .OnClick(this, &MenuModule_Play::LevelButtonClicked),
    });
}

ui::Element MenuModule_Play::Ground()
{
    const ui::Element motes = kit::Particles(ParticlePresets::Motes(Camera::CanvasSize() * 0.8f));
    return kit::Pressable(ui::Stack({motes})).Name("Scenery").Fill().Bind(chapterPreviewButton).Do([](Node& node) {
        // The chapter browser makes the click itself.
        node.Get<ButtonBase>()->SetSoundDisabled(true);
        // The button fills the page, so a press would otherwise scale the whole scenery.
        node.Get<ButtonBase>()->scaleOnClick = false;
    });
}
