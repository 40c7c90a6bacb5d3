/*
 * Draws the tab bar at the bottom of the menu and keeps it in step with the page shown. A tap on a
 * tab restyles nothing itself: it asks the scroll to move, and the scroll's onPageChosen event
 * then runs UpdateButtons, which selects one tab, deselects the rest and slides the raised
 * selector to its place. Until that event first fires, no tab is raised and the selector has no
 * text.
 */
#include "menu/bars/MenuBotPanel.h"

#include "core/audio/AudioManager.h"
#include "core/motion/Motions.h"
#include "core/text/Translation.h"
#include "core/widgets/ButtonBase.h"
#include "engine/scene/Camera.h"
#include "menu/pager/MenuModule.h"
#include "menu/pager/MenuScroll.h"

namespace {

constexpr float FULL_WIDTH = Camera::CANVAS_WIDTH;
// One wide tab and four narrow ones fill the bar exactly: 0.3 + 4 * 0.175 = 1. Changing either
// share, or the number of tabs, means changing the other to match.
constexpr float SELECTED_SIZE = 0.3f * FULL_WIDTH;
constexpr float UNSELECTED_SIZE = 0.175f * FULL_WIDTH;
constexpr float HEIGHT = MenuModule::TAB_BAR_HEIGHT;
constexpr float RISE = 70;
constexpr float RAISED_SCALE = 1.25f;
constexpr double SWITCH_TIME = 0.3;

struct TabLook {
    const char* name;
    const char* icon;
    TranslationId title;
};

// The order must match MenuModuleType, because the enum's value is the index into this table and
// into the tabs.
constexpr std::array<TabLook, MENU_MODULE_COUNT> TABS{{
    {"ShopTab", "icons/tab_shop", TranslationId::SHOP},
    {"LivesTab", "icons/tab_lives", TranslationId::LIVES},
    {"PlayTab", "icons/tab_play", TranslationId::PLAY},
    {"TeamTab", "icons/tab_team", TranslationId::TEAM},
    {"RankingsTab", "icons/tab_rankings", TranslationId::RANKINGS},
}};

} // namespace

void MenuBotPanelButton::Select(bool selected)
{
    // A quick second switch would otherwise leave the old tweens pulling size, height and scale
    // against the new ones.
    KillTweens(&GetNode());
    KillTweens(wrapper);
    circle->SetActive(selected);
    Animate().PreferredSize({selected ? SELECTED_SIZE : UNSELECTED_SIZE, HEIGHT}, SWITCH_TIME);
    if (selected) {
        Animate(wrapper).LocalMoveY(RISE, SWITCH_TIME).Eased(Ease::OutBack);
        Animate(wrapper).Scale(RAISED_SCALE, SWITCH_TIME).Eased(Ease::OutBack);
    } else {
        Animate(wrapper).LocalMoveY(0, 0.1);
        Animate(wrapper).Scale(1.0f, 0.1);
    }
}

void MenuBotPanelButton::Punch()
{
    // Pulses the icon alone, since Select may still be scaling the wrapper around it.
    Motions::Pulse(*this, *bg);
    AudioManager::Instance->Play(FxType::UI_BUTTON_CLICK);
}

void MenuBotPanelButton::Build()
{
    // A plain node, which the bar's live layout does not put back in its place.
    wrapper = GetNode().AddChild("Wrapper");
    ui::Mount(*wrapper, kit::Icon("fx/glow", 230).Alpha(0.6f).Hidden().Bind(circle));
    ui::Mount(*wrapper, kit::Icon(icon, 134).Bind(bg));
    GetNode().Add<ButtonBaseEventTrigger>();
}

void MenuBotPanel::Build()
{
    GetNode().Stretch();
    const ui::Element selector = ui::Stack({kit::Label("", 58).Name("PageName").Size(280, 84).Bind(selectorText)})
                                     .Background("kit/tab_raised")
                                     .Size(SELECTED_SIZE, MenuModule::RAISED_TAB_HEIGHT)
                                     .Align(ui::Anchor::Bottom)
                                     .Padding(8)
                                     .CatchTaps();
    const ui::Element bar = ui::Stack({
        selector.Dock(ui::Anchor::Bottom).Bind(buttonsSelector),
        ui::Row(ui::Repeat(MENU_MODULE_COUNT, [this](int index) { return TabElement(index); })).Fill().At(0, 0).Live(),
    });
    ui::Mount(GetNode(), bar.Background("kit/tab_bar").FillWidth().Height(HEIGHT).CatchTaps().Dock(ui::Anchor::Bottom));
    menuScroll->onPageChosen.Subscribe(this, &MenuBotPanel::UpdateButtons);
}

ui::Element MenuBotPanel::TabElement(int index)
{
    return ui::Stack()
        .Name(TABS.at(index).name)
        .Size(UNSELECTED_SIZE, HEIGHT)
        .With<MenuBotPanelButton>(Sprite(TABS.at(index).icon))
        .Bind(tabs.at(index))
        .OnClick(this, [this, index] { menuScroll->MoveTo(MenuModuleType{index}, true); });
}

void MenuBotPanel::UpdateButtons(MenuModuleType current, bool clicked)
{
    const int index = static_cast<int>(current);
    for (int i = 0; i < MENU_MODULE_COUNT; ++i) {
        tabs.at(i)->Select(i == index);
    }
    KillTweens(buttonsSelector);
    // The selector's x counts from the middle of the bar, and the tabs before the current one are
    // all narrow. Index 0 gives -0.35 of the width, index 2 gives 0 and index 4 gives 0.35.
    const float x = static_cast<float>(index) * UNSELECTED_SIZE + (SELECTED_SIZE - FULL_WIDTH) / 2;
    Animate(buttonsSelector).LocalMoveX(x, SWITCH_TIME);
    selectorText->SetText(Translation::Get(TABS.at(index).title));
    if (clicked) {
        Tab(current).Punch();
    }
}

void ExtraLivesCountJump::OnFirstFrame()
{
    // The delay is drawn at random for each component, so several badges do not start hopping in
    // step.
    Motions::Jump(*this, GetNode()).Delayed(Random::Effects().Range(4.0f, 6.0f)).Forever();
}
