/*
 * Counts a clock down in two steps, as blocks take time to fly to it. HitClock lowers `health`
 * when a block sets out, and OnBlockReceived lowers `visualHealth` when it lands, so each block
 * needs both calls. The hand and the number follow the second count, and the landing that brings
 * it to zero ends the clock.
 */
#include "board/objects/BoardObject_Clock.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/effects/BoardParticles.h"
#include "core/kit/Theme.h"

namespace {

constexpr float EMPTY_ANGLE = -300;
constexpr float FULL_ANGLE = -60;

Node& AddDialPart(Node& dial, ObjectType picture)
{
    return dial.AddChild(NameOf(picture)).Add<SpriteRenderer>(PictureOf(picture)).GetNode();
}

} // namespace

void BoardObject_Clock::BuildLook()
{
    // The bells stand out above its square.
    bodySpriteRenderer->GetNode().SetLocalPosition({0, 0.2f});

    Node& dial = scaleContainer->AddChild("IndicatorsWrapper");
    dial.SetLocalPosition({0, 0.03f});
    AddDialPart(dial, ObjectType::CLOCK_INDICATOR_MINOR).SetRotation(115);
    healthRotator = AddDialPart(dial, ObjectType::CLOCK_INDICATOR_MAJOR);
    AddDialPart(dial, ObjectType::CLOCK_INDICATOR_CENTER);

    healthText = AddLabel(*scaleContainer, kit::Outlined(54), {0, -0.44f});
    healthText->GetNode().SetSize({84, 0});

    using namespace BoardParticles;
    hitPS = AddParticles(GetNode(), {Pulse("fx/ring", 2.4f, 0.35f).Tinted(), Sparks("fx/spark", 5, 5, 0.4f)});
}

void BoardObject_Clock::WindUp(BlockColor color, int count)
{
    clockColor = color;
    // All three have to be set before UpdateUIHealth, which divides one by another.
    health = visualHealth = maxHealth = count;
    SetType(GlobalAssets::GetClockTypeByBlockColor(color));
    UpdateUIHealth();
}

void BoardObject_Clock::UpdateUIHealth()
{
    // The label and the hand are built together, so this test covers both.
    if (!healthText) {
        return;
    }
    const float left = maxHealth > 0 ? static_cast<float>(visualHealth) / static_cast<float>(maxHealth) : 0;
    // Blocks may land less than 0.1 apart, and two turns at once would pull the hand to different
    // angles.
    KillTweens(healthRotator);
    // With 5 of 20 blocks left the share is 0.25, so the hand turns to -300 + 0.25 * 240 = -240.
    Animate(healthRotator).Rotate(Lerp(EMPTY_ANGLE, FULL_ANGLE, left), 0.1);
    healthText->SetText(std::to_string(visualHealth));
}

void BoardObject_Clock::HitClock()
{
    if (!IsDead()) {
        --health;
    }
}

void BoardObject_Clock::OnBlockReceived()
{
    // Blocks may still be in the air when the clock is already gone.
    if (IsDead()) {
        return;
    }
    if (--visualHealth > 0) {
        UpdateUIHealth();
        PlayIfBuilt(hitPS, GlobalAssets::GetColorByBlockColor(clockColor));
        PlaySound(FxType::TICK_CLOCK);
        return;
    }
    gameBoard->Referee().OnClockRanOut();
    Collapse();
    PlaySound(FxType::CLOCK_BREAK);
}
