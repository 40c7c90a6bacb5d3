/*
 * Shows a chest that falls, hits the ground and, once opened, deals out three rewards. KindOf
 * turns the chest type into a title, colours and a reward generator, so the other methods need not
 * branch on it. The type stored by Initialize is read again when the chest lands and when it
 * opens. TreasureDialog makes the timelines, and this code adds its steps to them and keeps the
 * rig at their speed.
 */
#include "events/rewards/OpenChestDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "events/rewards/TreasureRigs.h"
#include "player/chests/ChestManager.h"
#include "player/rewards/RewardManager.h"

namespace {

struct ChestKind {
    const char* title;
    const char* colour;
    Tone ground;
    Tone light;
    // A pointer to the generator, not its result: KindOf is called in three places, and only Open
    // may generate rewards.
    RewardItems (*generateRewards)();
};

ChestKind KindOf(ChestType type)
{
    if (type == ChestType::STAR_CHEST) {
        return {"Star Chest", "blue", Tone::Blue, Tone::Green, RewardManager::GenerateStarChestRewards};
    }
    // Any type but STAR_CHEST ends up here.
    return {"Level Chest", "red", Tone::Red, Tone::Orange, RewardManager::GenerateLevelChestRewards};
}

Emitter Dust()
{
    Emitter dust = ParticlePresets::Puff(420, kit::CREAM.WithAlpha(0.8f));
    dust.shape = Emitter::Shape::Box;
    dust.area = {440, 0};
    return dust;
}

} // namespace

void OpenChestDialog::Initialize(ChestType type)
{
    chestType = type;
    const ChestKind kind = KindOf(type);
    titleText->SetText(kind.title);
    chestAnimation->SetData(TreasureRigs::Chest(kind.colour));
    gradientBg->color = kit::ShadesOf(Tone::Night).lip;
    gradientBg->bottomColor = kit::ShadesOf(kind.ground).lip;
}

ui::Element OpenChestDialog::Layout()
{
    const ui::Element chest = ui::Stack({
        kit::Particles(Dust()).At(0, -190).Bind(dustPS),
        ui::Stack().With<Rig>().Bind(chestAnimation),
    });
    return TreasureStage(chest, THREE_HOOKS).Behind(kit::Backdrop().Bind(gradientBg));
}

void OpenChestDialog::OnShow()
{
    AudioManager::Instance->Play(FxType::REWARD_DIALOG_OPEN);
    // Sound and dust of the impact come 0.6 seconds after the fall begins. They are not tied to
    // the rig, so a longer or shorter fall animation needs a new time here.
    Entry().At(0.1, [this] { Fall(); }).At(0.7, [this] { HitTheGround(); });
}

void OpenChestDialog::Fall()
{
    AudioManager::Instance->Play(FxType::UI_CHEST_FALL);
    chestAnimation->Play(TreasureRigs::ANIMATION_FALL);
    chestAnimation->Queue(TreasureRigs::ANIMATION_IDLE, true);
}

void OpenChestDialog::HitTheGround()
{
    AudioManager::Instance->Play(FxType::UI_CHEST_HIT);
    dustPS->Play();
    Illuminate(KindOf(chestType).light, 0.4);
}

void OpenChestDialog::Open()
{
    openButton->Withdraw(BUTTON_TIME);
    const RewardItems rewards = KindOf(chestType).generateRewards();
    // The manager gets the very list that is dealt below, before the first card appears.
    ChestManager::Instance->ChestItemsClaimed(chestType, rewards);
    chestAnimation->Play(TreasureRigs::ANIMATION_OPEN);
    // The chest blows at 0.7, the cards follow at 0.8, 1.8 and 2.8, and Claim is offered at 4.
    openSequence = Deal(rewards, {.firstCard = 0.8, .cardInterval = 1, .claim = 4}).At(0.7, [this] { Blow(); });
}

void OpenChestDialog::SkipClicked()
{
    TreasureDialog::SkipClicked();
    // The rig is not part of the sequence, so it has to copy the time scale. The base call comes
    // first because it sets that scale.
    if (openSequence.IsPlaying()) {
        chestAnimation->timeScale = static_cast<float>(openSequence.TimeScale());
    }
}
