/*
 * Plays a storm on the board: a star that charges and bursts, and the beams that run from it to
 * single blocks. BuildLook prepares the pictures and particle groups, and Initialize resets and
 * tints them for one use, then lays out the whole show on a Timeline. The callbacks run long after
 * Initialize has returned, so they capture colours and amounts by value. The times in a timeline
 * depend on one another and have to be changed together.
 */
#include "board/effects/StormEffects.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/effects/BoardParticles.h"
#include "core/audio/AudioManager.h"
#include "core/kit/Theme.h"
#include "engine/effects/Line.h"

using namespace BoardParticles;

namespace {

constexpr float CHARGE_TIME = 2.2f;
constexpr float FOCUS_TIME = 1.9f;

// The streams thin out one after the other: stars at 2.0 s, trails at 2.2 s, crackle at 2.5 s. The
// last implosion starts at 1.9 s, just before that, and comes from farthest out: for a radius of
// 2.4 it uses 2.4 * 1.6 = 3.84.
std::vector<Spray> Charge(float radius)
{
    return {Crackle(22, radius * 0.9f).Stream(CHARGE_TIME + 0.3f),
            Implosion("fx/trail", 30, radius, 0.4f).Tinted().Stream(CHARGE_TIME),
            Implosion("fx/star", 22, radius * 1.2f, 0.5f).Solid().Tinted().Stream(CHARGE_TIME - 0.2f),
            Implosion("fx/trail", 24, radius * 1.6f, 0.55f).After(FOCUS_TIME)};
}

// Everything scales with the size, the number of sparks too: 5 gives 20 of them, 12 gives 48.
std::vector<Spray> Blow(float size)
{
    return {Flash(size * 1.6f).In(Color::White().WithAlpha(0.5f)),
            Pulse("fx/star", size * 0.7f, 0.35f).Solid().Tinted(),
            Pulse("fx/shockwave", size * 1.5f, 0.6f).Tinted(),
            Pulse("fx/ring", size * 1.2f, 0.5f).After(0.1f),
            Streaks(22, size * 3.5f).Tinted(),
            Sparks("fx/star", static_cast<int>(size * 4), size * 2.2f, 0.5f).Solid().In(Rainbow()).After(0.2f)};
}

} // namespace

void StormInitialAnimation::BuildLook()
{
    darkness = AddPicture(GetNode(), "fx/square", 80);
    darkness->GetNode().sortingOrder = GlobalAssets::COMBO_OBJECTS_SORTING_ORDER;
    darkness->GetNode().depth = 2 * GlobalAssets::COMBOS_DEFAULT_Z_POS;
    wrapper = GetNode().AddChild("Wrapper");
    halo = AddPicture(*wrapper, "fx/glow", 3.4f);
    rays = AddPicture(*wrapper, "fx/rays", 3.2f);
    rays->blend = Blend::Additive;
    star = AddPicture(*wrapper, PictureOf(ObjectType::OBJECT_STORM_NORMAL), 1.35f);
    charge = AddParticles(GetNode(), Charge(2.4f));
    bigCharge = AddParticles(GetNode(), Charge(5));
    blow = AddParticles(GetNode(), Blow(5));
    bigBlow = AddParticles(GetNode(), Blow(12));
}

void StormInitialAnimation::Initialize(ObjectType stormObjectType, StormType stormType)
{
    const bool big = stormType == StormType::BIG;
    const Color color = big ? GlobalAssets::BLOCK_PURPLE : GlobalAssets::GetColorByStormType(stormObjectType);
    // With three or more storms active the particle amount is halved; with two it is still full.
    const float amount = GameBoard::Instance->ActiveStorms() > 2 ? 0.5f : 1;
    star->sprite = PictureOf(big ? ObjectType::OBJECT_STORM_NORMAL : stormObjectType);
    halo->color = color;
    // Starts transparent, as PlayBig fades it in from here. A normal storm leaves it switched off.
    darkness->color = kit::DUSK.WithAlpha(0);
    darkness->SetActive(big);
    wrapper->SetScale(0);
    Animate(rays).Turn(240, 2.5).Eased(Ease::Linear);
    PlaySound(FxType::STORM_ELECTRIC);
    if (big) {
        PlayBig(color, amount);
    } else {
        PlayNormal(color, amount);
    }
}

// The star spins faster and faster until 2.55 s, the moment when the wrapper has shrunk to nothing
// (2.25 + 0.3). The burst starts at 2.5 s, slightly earlier, and so covers the star's
// disappearance.
void StormInitialAnimation::PlayNormal(Color color, float amount)
{
    charge->Play(color, amount);
    PlaySound(FxType::GAME_STARNORMAL_LOADING);
    Timeline()
        .At(0, Animate(wrapper).Scale(1.2f, 0.8))
        .At(0, Animate(star).Turn(-4 * 360, 2.55).Eased(Ease::InQuad))
        .At(2.25, Animate(wrapper).Scale(0, 0.3).Eased(Ease::InBack))
        .At(2.5, [=, this] { blow->Play(color, amount); })
        .At(2.6, [] { PlaySound(FxType::GAME_STARNORMAL_EXPLOSION); });
}

void StormInitialAnimation::PlayBig(Color color, float amount)
{
    bigCharge->Play(color, amount);
    PlaySound(FxType::GAME_STARBIG_LOADING);
    Timeline()
        .At(0, Animate().Move({}, 0.5))
        .At(0, Animate(darkness).Fade(0.6f, 0.6))
        .At(0, Animate(wrapper).Scale(2.4f, 0.8))
        .At(0, Animate(star).Turn(-5 * 360, 2.5).Eased(Ease::InCubic))
        .At(0.8, Animate(wrapper).Scale(3, 1.3).Eased(Ease::InOutSine))
        .At(2.15, Animate(wrapper).Scale(0, 0.35).Eased(Ease::InBack))
        .At(2.35, [=, this] { bigBlow->Play(color, amount); })
        .At(2.4, Animate(darkness).Fade(0, 0.5))
        .At(2.5, [=, this] { blow->Play(color, amount); })
        .At(2.6, [] { PlaySound(FxType::GAME_STARBIG_EXPLOSION); });
}

void DrainLine::BuildLook()
{
    GetNode().sortingOrder = GlobalAssets::PARTICLES_ADDITIVE_SORTING_ORDER;
    lines = {GetNode().AddChild("Beam").Add<Line>("fx/beam", 0.55f * TileSize()),
             GetNode().AddChild("Lightning").Add<Line>("fx/lightning", 0.6f * TileSize())};
    dotsPS = AddParticles(GetNode(), {Pulse("fx/ring", 1.7f, 0.3f), Sparks("fx/dot", 6, 3, 0.14f).Tinted()});
    electricPS =
        AddParticles(GetNode(), {Crackle(12, 0.95f).Stream(2.4f), Pulse("fx/glow", 1.8f, 0.4f).Tinted().Stream(2.4f)});
    blowPS = AddParticles(GetNode(), {Pulse("fx/flash", 2, 0.3f), Sparks("fx/star", 4, 4, 0.3f).Solid().Tinted()});
}

void DrainLine::Initialize(Vec2 target, float delay, ObjectType stormObjectType, bool breaksBlock)
{
    const Color color = GlobalAssets::GetColorByStormType(stormObjectType);
    start = GetNode().Position();
    end = target;
    // The start has to be read before this. The node moves to the block so that its particles
    // appear there, while the beam is drawn between the two stored points.
    GetNode().SetPosition(target);
    lines.front()->color = color;
    // Hides the lines until the delay is over, whatever the last use left in them.
    Stretch(0, 0);
    // A breaking block bursts at 2.7 s whatever its delay, so blocks reached at different times
    // burst together. The delay must stay below 2.7 - 0.35 = 2.35 s, or the crackle would be
    // stopped before it starts. Otherwise a delay of 0.2 ends it at 1.35 s.
    const double crackleEnd = breaksBlock ? 2.7 : delay + REACH_TIME + 0.8;
    // The head runs to the block first, and the tail follows 0.05 s after it has arrived. If they
    // overlapped, both tweens would call Stretch with different ends in the same frame.
    Timeline()
        .At(delay, Animate().Float(0.0f, 1, REACH_TIME, [this](float head) { Stretch(0, head); }).Eased(Ease::Linear))
        .At(delay + REACH_TIME,
            [this, color] {
                AudioManager::Instance->Play(FxType::STORM_ELECTRIC_ITEM, FxPlayMode::SINGLE);
                dotsPS->Play(color);
                electricPS->Play(color);
            })
        .At(delay + 0.4, Animate().Float(0.0f, 1, 0.4, [this](float tail) { Stretch(tail, 1); }).Eased(Ease::InOutBack))
        .At(crackleEnd, [this, color, breaksBlock] {
            electricPS->Stop();
            if (breaksBlock) {
                blowPS->Play(color);
            }
        });
}

// Shows the part of the way between two fractions: 0 and 0.5 draw the first half. When the tail
// has caught up with the head, nothing is left and the lines are disabled.
void DrainLine::Stretch(float tail, float head)
{
    constexpr double SCROLL_SPEED = 4;
    for (Line* line : lines) {
        line->from = Lerp(start, end, tail);
        line->to = Lerp(start, end, head);
        // Four texture lengths a second. The remainder is taken in double before narrowing, so a
        // long running time costs no precision: 10.3 s gives 41.2 and scrolls by 0.2.
        line->scroll = static_cast<float>(std::fmod(Time::Now() * SCROLL_SPEED, 1));
        line->SetEnabled(tail < head);
    }
}
