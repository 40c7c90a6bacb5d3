/*
 * Animates four small pieces of the interface: a rising icon with a count, a pulsing counter,
 * particles drawn to a target and a flying heart. The icon and the heart create their children in
 * Build, and Initialize or Move then resets them and starts the tweens, so Build has to come
 * first. The particles are steered by hand instead, in Update, until the time given to Activate is
 * used up.
 */
#include "board/effects/InterfaceEffects.h"

#include "board/BoardAssets.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Theme.h"
#include "core/motion/Anim.h"
#include "engine/draw/Image.h"

namespace {

constexpr float QUEST_ICON_WIDTH = 1.2f;
constexpr float HEART_SIZE = 120;

} // namespace

void GameQuestIcon::Build()
{
    Node& node = GetNode();
    node.sortingOrder = GlobalAssets::UI_GAME_PARTICLES_SORTING_ORDER;
    AddPicture(node, "fx/smoke", 2).color = kit::CREAM.WithAlpha(0.85f);
    sprite = node.AddChild("Icon").Add<SpriteRenderer>();
    text = AddLabel(node, kit::Outlined(76), {0.5f, -0.45f});
}

void GameQuestIcon::Initialize(Vec2 startPos, int count, QuestType quest)
{
    SetSpriteAndWidth(*sprite, GlobalAssets::GetQuestIcon(quest), QUEST_ICON_WIDTH);
    text->SetText(std::to_string(count));
    Node& node = GetNode();
    // Tweens left over from an earlier use would fight the values set below.
    KillTweens(&node);
    node.SetPosition(startPos);
    node.SetScale(0);
    node.alpha = 1;
    Animate(node).Scale(TileSize(), 0.5);
    Animate(node).MoveY(startPos.y + 0.3f, 1);
    // 0.9 + 0.3 = 1.2 s, the life given to TimedEffect, so the icon has just faded out when its
    // time is up.
    Animate(node).Fade(0, 0.3).Delayed(0.9);
}

void MovesTextAnimation::ToggleAnimation(bool toggle)
{
    scaleSequence.Kill();
    // A pulse killed midway would otherwise leave the counter enlarged, at up to 1.3.
    GetNode().SetScale(1);
    if (toggle) {
        scaleSequence = Timeline()
                            .Wait(2)
                            .Then(Animate().Scale(1.3f, 0.2))
                            .Then(Animate().Scale(1, 0.15).Eased(Ease::OutBack))
                            .Forever();
    }
}

void MovesMovingParticles::Activate(float timeToLive)
{
    particles = GetNode().Get<ParticleSystem>();
    particles->emitter.lifetime = timeToLive;
    particles->emitter.duration = timeLeft = timeToLive;
    particles->Play();
}

void MovesMovingParticles::Update()
{
    constexpr float PULL = 10;
    if (timeLeft <= 0 || !target) {
        return;
    }
    timeLeft -= Time::Delta();
    for (ParticleSystem::Particle& particle : particles->Particles()) {
        // The velocity is replaced, not added to. At an age of 0.1 s the factor is 1, at 0.5 s it
        // is 5, so a particle starts at rest and then homes in.
        particle.velocity = (target->Position() - particle.position) * (particle.age * PULL);
    }
}

void HeartIconMove::Build()
{
    GetNode().AddChild("Dots").Add<ParticleSystem>(ParticlePresets::SparkleTrail(HEART_SIZE, GlobalAssets::BLOCK_RED));
    innerImage = GetNode().AddChild("Heart");
    innerImage->Add<Image>(GlobalAssets::UI_HEART_NORMAL);
    innerImage->SetSize(Vec2(HEART_SIZE));
}

void HeartIconMove::Move(Vec2 targetPos)
{
    sequence.Kill();
    GetNode().SetScale(0);
    innerImage->SetScale(1);
    // The stretching acts on the inner image and the growing and shrinking on the node, so the two
    // multiply. The second ScaleX ends at 1.5 s, past the 1 s life, which is why an older sequence
    // is killed first.
    sequence = Timeline()
                   .At(0, Animate(innerImage).ScaleX(1, 0.5).Relative().Eased(GlobalAssets::buttonXEase))
                   .At(0.5, Animate(innerImage).ScaleX(1, 1).Relative().Eased(GlobalAssets::buttonXEase))
                   .At(0, Animate(innerImage).ScaleY(1, 1).Relative().Eased(GlobalAssets::buttonYEase))
                   .At(0, Animate().Scale(1, 0.3))
                   .At(0.5, Animate().Scale(0.3f, 0.5));
    PlaySound(FxType::UI_HEART_FLY);
    StartRoutine(Anim::curve(GetNode(), GetNode().Position() + Vec2(0, 1), targetPos, 1, Ease::InQuad));
}

void HeartIconMove::OnTimeUp()
{
    PlaySound(FxType::UI_HEART_HIT);
}
