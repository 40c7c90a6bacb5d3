/*
 * Plays the bursts for new combos and boosters, the flight of a leftover move and the glow behind
 * touching combos. BuildLook prepares the parts, and Initialize resets and starts them. Most
 * effects here end after a set lifetime, but the glow has an infinite one and goes only through
 * Die.
 */
#include "board/effects/CreationEffects.h"

#include "board/BoardAssets.h"
#include "board/effects/BoardParticles.h"
#include "engine/effects/Trail.h"

using namespace BoardParticles;

void CreationParticles::BuildLook()
{
    particles = AddParticles(GetNode(), Flourish(size));
}

void CreationParticles::Initialize()
{
    particles->Play(GOLD);
}

void BoosterCreationParticles::BuildLook()
{
    CreationParticles::BuildLook();
    streaks = AddParticles(GetNode(), {Streaks(12, 10).Tinted()});
}

void BoosterCreationParticles::Initialize(bool adBooster)
{
    // Picks a random point between the two ends of a gradient. An ad booster uses one gradient for
    // both groups, yet each call draws its own shade.
    const auto shade = [adBooster](const GlobalAssets::Gradient& usual) {
        const auto& [from, to] = adBooster ? GlobalAssets::adBoosterCreationColor : usual;
        return Lerp(from, to, Random::Effects().Value());
    };
    // It goes off as the booster lands, so as not to hide it.
    Timeline().At(0.2, [this, shade] {
        // The callback runs after Initialize has returned, so it holds a copy of shade.
        particles->Play(shade(GlobalAssets::boosterCreationColor1));
        streaks->Play(shade(GlobalAssets::boosterCreationColor2));
    });
}

void MovesTrail::BuildLook()
{
    // It sets off from the moves counter, which is part of the interface.
    GetNode().sortingOrder = GlobalAssets::UI_GAME_PARTICLES_SORTING_ORDER;
    trail = AddTrail(GetNode(), 1.1f, 0, PALE_GOLD);
    trail->GetNode().sortingOrder.reset();
    head = GetNode().AddChild("Head");
    AddPicture(*head, "fx/glow", 1.6f).color = GOLD;
    AddPicture(*head, "fx/star", 0.8f);
    wake = AddParticles(GetNode(), {Wake("fx/spark", 50, 0.4f, FLIGHT_TIME).In(GOLD)});
    blowPS = AddParticles(GetNode(), {Streaks(8, 7).In(GOLD), Smoke(4, 0.7f)});
}

void MovesTrail::Initialize(Vec2 target)
{
    trail->time = Random::Effects().Range(0.15f, 0.28f);
    // The end of the last flight switched the head off.
    head->SetActive(true);
    wake->Play();
    Animate(head).Turn(300, FLIGHT_TIME);
    Animate().Move(target, FLIGHT_TIME).Eased(Ease::InSine).OnComplete([this] {
        head->SetActive(false);
        blowPS->Play();
    });
}

void MultiComboGlowAnimation::BuildLook()
{
    GetNode().sortingOrder = GlobalAssets::COMBO_GLOWS_SORTING_ORDER;
    wrapper = GetNode().AddChild("Wrapper");
    AddPicture(*wrapper, "fx/glow", 2).color = GOLD;
    SpriteRenderer& rays = AddPicture(*wrapper, "fx/rays", 1.9f);
    rays.blend = Blend::Additive;
    // Begun here and not in Initialize, as it never ends. Linear easing keeps the turn even where
    // one round meets the next.
    Animate(rays).Turn(-360, 7).Eased(Ease::Linear).Forever();
}

void MultiComboGlowAnimation::Initialize(BoardObject& combo)
{
    Follow(combo);
    wrapper->SetScale(0);
    ScaleTo(1);
}

void MultiComboGlowAnimation::Die()
{
    ScaleTo(0);
    // Leaves time for the shrinking, which takes 0.4 seconds.
    DespawnIn(1);
}

void MultiComboGlowAnimation::ScaleTo(float scale)
{
    // If Die comes while the glow is still growing, the old tween would otherwise pull against the
    // new one.
    KillTweens(wrapper);
    Animate(wrapper).Scale(scale, 0.4).Eased(Ease::OutSine);
}
