/*
 * Shows one power as an icon with either its stock or a padlock, and plays an effect while the
 * power is being aimed. It holds no rules of its own: whoever owns it sets the lock and the count.
 */
#include "level/powers/UserPowerButton.h"

#include "core/assets/Curves.h"
#include "core/assets/GlobalAssets.h"
#include "core/effects/ParticlePresets.h"
#include "level/boosters/StockBadge.h"
#include "level/hud/Hud.h"

void UserPowerButton::Build()
{
    ui::Mount(
        GetNode(),
        ui::Stack(
            {
                ui::Stack({kit::Particles(ParticlePresets::Aura(260)), kit::Particles(ParticlePresets::Sparkles(220))})
                    .Hidden()
                    .Bind(activeEffects),
                ui::Stack({kit::Icon(GlobalAssets::GetUserPowerSprite(userPowerType), 126).Bind(icon)}).At(0, 9),
                StockBadge::Make().Bind(stock),
                kit::Icon("icons/padlock", 76).Bind(padlock).Pin({1, 0}, {-22, 28}),
            })
            .Fill());
}

// Padlock and stock badge exclude each other, so a locked power shows no count.
void UserPowerButton::SetLocked(bool value)
{
    locked = value;
    GetNode().alpha = locked ? 0.3f : 1;
    padlock->SetActive(locked);
    stock->SetActive(!locked);
}

void UserPowerButton::SetCount(int count)
{
    stock->SetCount(count);
}

void UserPowerButton::ToggleAnimation(bool animate)
{
    Hud::Lift(GetNode(), animate);
    activeEffects->SetActive(animate);
    if (animate) {
        // Both animations below are relative. Stopping old ones and returning to rest first keeps
        // repeated taps from adding up into a lasting shift or stretch.
        KillTweens(icon);
        icon->SetLocalPosition({});
        icon->SetScale(1);
        Animate(icon).ScaleX(1, 0.7).Relative().Eased(GlobalAssets::eventIconScaleCurve);
        Animate(icon).LocalMoveY(1, 1).Relative().Eased(GlobalAssets::eventIconMoveCurve);
    }
}
