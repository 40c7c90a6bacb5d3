/*
 * Runs the timed powers, a bolt or a cookie that hovers low on the screen, and the shots that fly
 * to the tiles. The expected order is FlyIn, Charge, FlyOut and Hide; these methods do not wait
 * for one another, so the caller keeps the time. The subclasses supply the picture and the colour,
 * and FlyIn and Charge apply that colour. Shots share one flight in PowerShot::Fly, which relies
 * on the trail, body and splash that the subclass made in BuildLook.
 */
#include "board/effects/TimedPowerEffects.h"

#include "board/BoardAssets.h"
#include "board/effects/BoardParticles.h"
#include "core/motion/Anim.h"
#include "core/screen/TransformUtils.h"
#include "engine/effects/Trail.h"

#include <cctype>

using namespace BoardParticles;
using TransformUtils::PercentToXY;

namespace {

/// Longer than any show; its particles are stopped when it leaves.
constexpr float ENDLESS = 60;

} // namespace

void TimedPower::Build()
{
    GetNode().sortingOrder = GlobalAssets::UI_GAME_PARTICLES_SORTING_ORDER;
    halo = AddPicture(GetNode(), "fx/glow", 4.6f);
    bodySpriteRenderer = AddPicture(GetNode(), picture, 2.2f);
    followPS = AddParticles(GetNode(), {Wake("fx/star", 40, 0.25f, 1.5f).Times(2).Solid().Tinted()});
    electricPS = AddParticles(GetNode(), {Crackle(24, 2.8f).Stream(ENDLESS),
                                          Implosion("fx/trail", 20, 3, 0.45f).Tinted().After(0.1f),
                                          Pulse("fx/shockwave", 6, 0.5f).Tinted().After(0.5f)});
    Hide();
}

// The colour must be set before this, since the halo and the wake take it here. Hide comes first
// to kill the tweens of an earlier show, such as a FlyOut that is still running.
void TimedPower::FlyIn()
{
    Hide();
    SetActive(true);
    halo->color = color;
    GetNode().SetScale(TileSize() / 2);
    // Anywhere from half a screen left of the edge to half a screen right of it, so the entry
    // varies.
    GetNode().SetPosition(PercentToXY(Random::Effects().Range(-50.0f, 150.0f), -30));
    StartRoutine(Anim::curve(GetNode(), PercentToXY(50, 20), PercentToXY(50, 18), 1.5f, GlobalAssets::easeOutSine));
    Animate(GetNode()).Scale(TileSize(), 1);
    followPS->Play(color);
    PlaySound(FxType::PRE_GAME_BOOSTER_SHOW_1);
}

void TimedPower::Charge()
{
    // The curve ends where it began, so each swing goes 7 degrees one way, 7 the other and back to
    // rest. Eight of them take 2.4 s.
    static const Curve wobble = Curve::Through({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
    Animate(bodySpriteRenderer).Turn(7, 0.3).Eased(wobble).Looped(8);
    electricPS->Play(color);
    PlaySound(FxType::STORM_ELECTRIC);
}

// InBack makes it rise a little before it drops away. It stays active below the screen until Hide
// is called.
void TimedPower::FlyOut()
{
    electricPS->Stop();
    Animate(GetNode()).Move(PercentToXY(50, -50), 1).Eased(Ease::InBack);
}

void TimedPower::Hide()
{
    KillTweens(&GetNode());
    SetActive(false);
}

HittingBolt::HittingBolt() : TimedPower("board/bolt")
{
    color = GOLD;
}

// Changes the body at once, but the halo keeps its old tint until the next FlyIn. A colour named
// RED loads board/cookie_red.
void ColoringCookie::SetColor(BlockColor newColor)
{
    std::string name = NameOf(newColor);
    // The parameter is unsigned because tolower is undefined for negative char values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    bodySpriteRenderer->sprite = "board/cookie_" + name;
    color = GlobalAssets::GetColorByBlockColor(newColor);
}

// Needs a node that already stands at the muzzle, since the move starts from where it is.
void PowerShot::Fly(Vec2 target, double seconds, Ease ease, Color color)
{
    trail->color = color;
    trail->time = Random::Effects().Range(0.1f, 0.25f);
    // The landing of the previous shot switched the body off.
    bodyWrapper->SetActive(true);
    bodyWrapper->SetScale(0);
    Animate(bodyWrapper).Scale(1, 0.4);
    Animate().Move(target, seconds).Eased(ease).OnComplete([this, color] {
        // Just the body goes; the node stays active so that the splash can play on it. A bolt
        // lands at 0.7 s of a 2.5 s life, which leaves 1.8 s for that.
        bodyWrapper->SetActive(false);
        splashPS->Play(color);
    });
}

void HittingBoltBullet::BuildLook()
{
    trail = AddTrail(GetNode(), 1, 0, GOLD);
    bodyWrapper = GetNode().AddChild("BodyWrapper");
    AddPicture(*bodyWrapper, "fx/glow", 1.5f).color = GOLD;
    AddPicture(*bodyWrapper, "fx/flash", 1.4f);
    splashPS = AddParticles(GetNode(), {Flash(2.6f).Tinted(), Crackle(30, 1.4f).Stream(0.25f), Streaks(8, 7).Tinted()});
}

void HittingBoltBullet::Initialize(Vec2 target)
{
    Fly(target, FLIGHT_TIME, Ease::InSine, GOLD);
}

void ColoringCookieDot::BuildLook()
{
    trail = AddTrail(GetNode(), 0.8f, 0, Color::White());
    bodyWrapper = GetNode().AddChild("BodyWrapper");
    AddPicture(*bodyWrapper, "fx/dot", 0.66f);
    // Red is a placeholder that Initialize replaces before the flight.
    sprite = AddPicture(*bodyWrapper, GlobalAssets::GetColoringDotByBlockColor(BlockColor::RED), 0.55f);
    splashPS = AddParticles(GetNode(), {Pulse("fx/splash", 2, 0.4f).Solid().Tinted(),
                                        Crumbs("fx/drop", 9, 0.2f).Tinted(), Pulse("fx/ring", 1.8f, 0.3f)});
}

void ColoringCookieDot::Initialize(Vec2 target, BlockColor color)
{
    sprite->sprite = GlobalAssets::GetColoringDotByBlockColor(color);
    Fly(target, FLIGHT_TIME, Ease::Linear, GlobalAssets::GetColorByBlockColor(color));
}
