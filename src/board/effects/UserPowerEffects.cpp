/*
 * Shows the three powers that the player uses: a wand that shoots a star, a boomerang that sweeps
 * a row and a ball that drops and rolls off. The caller places the node on the board before
 * Initialize, which reads that position as the goal and then moves the parts to their starting
 * points. From there a Timeline drives the motion, the sounds and the bursts. Reading the position
 * after moving the node would lose the goal.
 */
#include "board/effects/UserPowerEffects.h"

#include "board/BoardAssets.h"
#include "board/effects/BoardParticles.h"
#include "core/screen/TransformUtils.h"
#include "engine/effects/Trail.h"

using namespace BoardParticles;
using namespace TransformUtils;

void UserPowerWand::BuildLook()
{
    wand = GetNode().AddChild("Wand");
    tip = wand->AddChild("Tip");
    tip->SetLocalPosition({-0.33f, 0.33f});
    // Without a light behind it, the star is lost among yellow blocks.
    AddPicture(*tip, "fx/glow", 3.2f);
    AddPicture(*tip, "fx/rays", 3.2f).blend = Blend::Additive;
    AddPicture(*wand, "board/wand", 2.1f);
    // The sparks gather from 1.0 to 1.8 s, while the wand winds up.
    tipPS = AddParticles(*tip, {Wake("fx/spark", 40, 0.45f, 3.5f).In({GOLD, Color::White()}),
                                Implosion("fx/spark", 40, 1.8f, 0.35f).In(GOLD).Stream(0.8f).After(1)});
    bullet = GetNode().AddChild("Bullet");
    AddTrail(*bullet, 1, 0.2f, PALE_GOLD);
    AddPicture(*bullet, "fx/glow", 1.5f).color = GOLD;
    AddPicture(*bullet, "fx/star", 0.8f);
    bulletBlow = AddParticles(GetNode(), Flourish(3.6f));
}

// The node stays on the target and the wand moves as its child, so the final burst needs no
// placing. The wand hovers below and to the right, which points its tip, up and to the left, at
// the tile. The shot leaves at 2.1 s and flies for 0.3, and HIT_TIME has to stay equal to that
// sum, 2.4.
void UserPowerWand::Initialize()
{
    const Vec2 target = GetNode().Position();
    const Vec2 home = PercentToXY(50, -20);
    wand->SetPosition(home);
    bullet->SetActive(false);
    tipPS->Play();
    PlaySound(FxType::GAME_WAND_FLYING);
    Timeline()
        .At(0, Animate(wand).Move(target + PercentToScale(10, -10), 1).Eased(Ease::OutBack))
        .At(1.1, Animate(wand).Rotate(-40, 1).Eased(Ease::OutBack))
        .At(2.1, Animate(wand).Rotate(0, 0.2).Eased(Ease::OutBack))
        .At(2.1, [this, target] { Shoot(target); })
        .At(3, Animate(wand).Move(home, 0.7).Eased(Ease::OutBack));
}

void UserPowerWand::Shoot(Vec2 target)
{
    // Placed before it is shown, so it sets off from the tip and not from where the last shot
    // ended. It is a child of the node, so the wand's later moves do not drag it along.
    bullet->SetPosition(tip->Position());
    bullet->SetActive(true);
    Animate(bullet).Move(target, 0.3).Eased(Ease::Linear).OnComplete([this] {
        bullet->SetActive(false);
        bulletBlow->Play(GOLD);
        PlaySound(FxType::GAME_WAND_EXPLOSION);
    });
}

// The trails sit on the two ends of the spinning child and draw curls, while the wake hangs on the
// node, which travels without turning.
void UserPowerBoomerang::BuildLook()
{
    boomerang = GetNode().AddChild("Boomerang");
    AddPicture(*boomerang, "board/boomerang", 1.5f);
    for (const float side : {-1.0f, 1.0f}) {
        AddTrail(*boomerang, 0.5f, 0.25f, Color::White()).GetNode().SetLocalPosition({0.55f * side, -0.4f});
    }
    wake = AddParticles(GetNode(), {Wake("fx/spark", 40, 0.4f, 1.9f).In(GOLD)});
}

void UserPowerBoomerang::Initialize()
{
    // It waits out the rest of its life here, wholly off the screen.
    const float near = PercentToX(-10);
    GetNode().SetPosition({near, GetNode().Position().y});
    wake->Play();
    PlaySound(FxType::GAME_BOOMERANG);
    // Out by 1 s, a rest until 1.2 s and back at 1.9 s. The spin lasts 2 s, so it does not stop in
    // view.
    Timeline()
        .At(0, Animate(boomerang).Turn(-4 * 360, 2).Eased(Ease::Linear))
        .At(0, Animate().MoveX(PercentToX(90), 1).Eased(Ease::OutSine))
        .At(1.2, Animate().MoveX(near, 0.7).Eased(Ease::InSine));
}

void UserPowerBowlingBall::BuildLook()
{
    trail = AddTrail(GetNode(), 1.5f, 0, ELECTRIC);
    ball = AddPicture(GetNode(), "board/bowling_ball", 1.5f);
    blowPS = AddParticles(GetNode(), {Smoke(9, 1.3f), Debris("fx/metal_", 8, 0.25f).Times(1.4f),
                                      Pulse("fx/shockwave", 4.5f, 0.4f), Streaks(12, 11).In(GOLD)});
    blowPS->GetNode().SetLocalPosition({0, -0.5f});
}

void UserPowerBowlingBall::Initialize()
{
    const Vec2 stop = GetNode().Position();
    GetNode().SetPosition({stop.x, PercentToY(120)});
    // The previous use shrank this to 0.
    trail->time = 0.5f;
    PlaySound(FxType::GAME_BOWLINGBALL_FALL);
    // The burst at 0.8 s comes before the 1.2 s fall is over, as the easing has the ball bounce
    // afterwards; a change to that curve has to be matched here. The trail shrinks away from then
    // until 1.1 s, and the ball leaves downwards at 1.5 s, when its spin ends.
    Timeline()
        .At(0, Animate().MoveY(stop.y, 1.2).Eased(GlobalAssets::easeBowlingBall))
        .At(0, Animate(ball).Turn(-720, 1.5))
        .At(0.8,
            [this] {
                blowPS->Play();
                PlaySound(FxType::GAME_BOWLINGBALL_EXPLOSION);
            })
        .At(0.8, Animate().Float(0.5f, 0, 0.3, [this](float time) { trail->time = time; }))
        .At(1.5, Animate().MoveY(PercentToY(-20), 0.25).Eased(Ease::InSine));
}
