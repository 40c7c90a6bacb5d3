/*
 * Keeps the lives and coins counters in line with the player's data and handles taps on them.
 * OnFirstFrame subscribes to the health, coins, timer and dialog events and then fills in the
 * first values by hand. infiniteLivesMode decides what may be written to the one label beside the
 * heart: the countdown of unlimited lives, or else the time to the next life or the word for full
 * lives. SetInfiniteLivesMode changes that flag and runs the handlers that depend on it again.
 */
#include "menu/bars/MenuTopPanel.h"

#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Toned.h"
#include "core/screen/TransformUtils.h"
#include "menu/MenuManager.h"
#include "menu/pager/MenuModule.h"
#include "menu/pager/MenuScroll.h"
#include "menu/settings/MenuSettingsDialog.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

namespace {

constexpr float ICON_SIZE = 132;

/// A capsule with a picture at one end and a plus at the other, all of it one button.
ui::Element Counter(const ui::Element& icon, const ui::Element& value)
{
    const ui::Element plus = kit::Toned(ui::Stack({kit::Icon("icons/plus", 54)}), "tile", Tone::Green)
                                 .BorderScale(0.55f)
                                 .Size(90)
                                 .Padding({0, 0, 0, 10});
    // The numbers keep the value clear of both ends: 60 of margin and 72 of padding on the left
    // make 132, the icon's width, while 20 and 76 on the right make 96, just past the plus at 90.
    return kit::Pressable(
               ui::Stack({
                   kit::Plate({value.Fill()}).FillWidth().Height(80).Margin({60, 0, 20, 0}).Padding({72, 0, 76, 0}),
                   icon.Dock(ui::Anchor::Left),
                   plus.Dock(ui::Anchor::Right, {0, -3}),
               }))
        .FillWidth()
        .Height(ICON_SIZE);
}

} // namespace

void MenuTopPanel::SetInfiniteLivesMode(bool infiniteLives)
{
    // The flag goes first because each handler below reads it. OnHealthChanged must also come
    // before the timer text, which depends on the healthFull that it sets.
    infiniteLivesMode = infiniteLives;
    infiniteLivesIcon->SetActive(infiniteLives);
    lifeCountText->SetActive(!infiniteLives);
    // The sparkles depend on the mode as well as on open dialogs, so they are worked out anew
    // here.
    OnMenuParticlesToggled(!DialogManager::Instance->AreThereActiveDialogs());
    OnHealthChanged();
    OnNextHealthTimeTextChanged();
    OnInfiniteLivesEndTimeTextChanged();
}

void MenuTopPanel::SetCoinsCount(int count)
{
    coinsCountText->SetText(std::to_string(count));
}

void MenuTopPanel::OnCoinsChanged()
{
    // Coins still on their way are held back: with 500 stored and 40 yet to fly, the counter shows
    // 460. Without a MenuManager nothing is held back.
    const int toFly = MenuManager::Instance ? MenuManager::Instance->CoinsStillToFly() : 0;
    SetCoinsCount(std::max(PlayerData::Instance->GetCoins() - toFly, 0));
}

void MenuTopPanel::Build()
{
    GetNode().Stretch();
    const ui::Element settings = kit::TileButton("icons/gear", Tone::Purple, 124).Name("Settings");
    const ui::Element bar = ui::Row({
        LivesCounter().Name("Lives").Bind(livesButton).OnClick(this, &MenuTopPanel::LivesButtonClicked),
        CoinsCounter().Name("Coins").Bind(coinsButton).OnClick(this, &MenuTopPanel::CoinsButtonClicked),
        settings.OnClick(this, &MenuTopPanel::SettingsButtonClicked),
    });
    ui::Mount(
        GetNode(),
        bar.FillWidth().Height(MenuModule::TOP_BAR_HEIGHT).Padding({28, 20, 32, 0}).Gap(28).Dock(ui::Anchor::Top));
}

void MenuTopPanel::OnFirstFrame()
{
    TimeManager::OnNextHealthTimeTextChanged.Subscribe(this, &MenuTopPanel::OnNextHealthTimeTextChanged);
    TimeManager::OnInfiniteLivesTimeTextChanged.Subscribe(this, &MenuTopPanel::OnInfiniteLivesEndTimeTextChanged);
    PlayerData::OnHealthChanged.Subscribe(this, &MenuTopPanel::OnHealthChanged);
    PlayerData::OnCoinsChanged.Subscribe(this, &MenuTopPanel::OnCoinsChanged);
    DialogManager::OnMenuParticlesToggled.Subscribe(this, &MenuTopPanel::OnMenuParticlesToggled);
    SetInfiniteLivesMode(PlayerData::Instance->InfiniteLivesEnabled());
    OnCoinsChanged();
}

ui::Element MenuTopPanel::LivesCounter()
{
    // The number and the infinity sign share the middle of the heart, and SetInfiniteLivesMode
    // shows one of them at a time.
    const ui::Element icon =
        kit::Icon("icons/heart", ICON_SIZE)
            .Bind(heart)
            .Add({
                kit::Label("", 60).Name("LifeCount").Size(84, 76).At(0, 4).Bind(lifeCountText),
                kit::Icon("icons/infinity", 88).Name("InfiniteLives").At(0, 6).Hidden().Bind(infiniteLivesIcon),
                kit::Particles(ParticlePresets::Sparkles(170)).Hidden().Bind(infiniteLivesPS),
            });
    return Counter(icon, kit::Label("", 54).Name("NextLifeTime").Bind(nextLifeTimeText));
}

ui::Element MenuTopPanel::CoinsCounter()
{
    const ui::Element icon = kit::Icon("icons/coin", ICON_SIZE)
                                 .Bind(coinAnimationHook)
                                 .Add({
                                     kit::Particles(ParticlePresets::Glints(ICON_SIZE)),
                                     kit::Particles(ParticlePresets::SparkBurst(260)).Bind(coinParticles),
                                 });
    return Counter(icon, kit::Label("", 54).Name("CoinsCount").Bind(coinsCountText));
}

void MenuTopPanel::OnHealthChanged()
{
    // healthFull may go stale in this mode, but it is read only outside it, and leaving the mode
    // runs this method again.
    if (infiniteLivesMode) {
        return;
    }
    const int health = PlayerData::Instance->GetHealth();
    healthFull = health >= PlayerData::RENEW_MAX_HEALTH;
    if (healthFull) {
        nextLifeTimeText->SetText("FULL");
    }
    lifeCountText->SetText(std::to_string(health));
}

void MenuTopPanel::OnNextHealthTimeTextChanged()
{
    // Without the healthFull test, a tick of the timer would overwrite "FULL".
    if (!infiniteLivesMode && !healthFull) {
        nextLifeTimeText->SetText(*TimeManager::NextHealthInString);
    }
}

void MenuTopPanel::OnInfiniteLivesEndTimeTextChanged()
{
    if (infiniteLivesMode) {
        nextLifeTimeText->SetText(*TimeManager::InfiniteLivesEndString);
    }
}

void MenuTopPanel::OnMenuParticlesToggled(bool shown)
{
    // The mode has to be on as well, or closing a dialog would light the sparkles round an
    // ordinary heart.
    infiniteLivesPS->SetActive(shown && infiniteLivesMode);
}

void MenuTopPanel::LivesButtonClicked()
{
    const Vec2 toast = TransformUtils::PercentToXY(50, 30);
    // Only a player who is short of lives is sent to the shop; the other two cases answer with a
    // toast and stay on the page.
    if (PlayerData::Instance->InfiniteLivesEnabled()) {
        ApplicationManager::AnimateTxt("You have unlimited lives!", toast);
    } else if (PlayerData::Instance->GetHealth() < PlayerData::RENEW_MAX_HEALTH) {
        MenuManager::Instance->menuScroll->MoveTo(MenuModuleType::SHOP);
    } else {
        ApplicationManager::AnimateTxt("Your lives are full!", toast);
    }
}

void MenuTopPanel::CoinsButtonClicked()
{
    MenuManager::Instance->menuScroll->MoveTo(MenuModuleType::SHOP);
}

void MenuTopPanel::SettingsButtonClicked()
{
    DialogManager::Show<MenuSettingsDialog>();
}
