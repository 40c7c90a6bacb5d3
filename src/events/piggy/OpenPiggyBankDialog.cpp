/*
 * Plays a timed show in which a tap wakes a sleeping piggy. Layout stacks the effects, the piggy
 * and an unseen tap area; the tap starts a timeline that calls Rise, Blow and Hide in turn. Coins
 * are only drawn here: nothing is added to the player's balance. The motions work on different
 * nested nodes of the piggy, so they can overlap without overwriting one another.
 */
#include "events/piggy/OpenPiggyBankDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/piggy/Piggy.h"

namespace {

// A position as fractions of the full dialog. The piggy, its tap area and its effects share it, so
// they move together when it changes.
constexpr Vec2 BED{0.5f, 0.43f};
// How far the piggy climbs. The glory and the blast are pinned this much above BED, so they appear
// where it ends up.
constexpr float RISE = 250;

Emitter Electricity()
{
    return {.sprites = {"fx/zap"},
            .blend = Blend::Additive,
            .duration = 1.1f,
            .rate = 45,
            .shape = Emitter::Shape::Disc,
            .area = Vec2(Piggy::SIZE),
            .lifetime = {0.1f, 0.22f},
            .size = {180, 340},
            .rotation = {0, 360},
            .colors = {kit::ShadesOf(Tone::Blue).light, ParticlePresets::GOLD}};
}

Emitter CoinShower()
{
    Emitter coins = ParticlePresets::Fountain(1000, {"fx/coin"}, 30);
    coins.duration = 1.6f;
    coins.rate = 30;
    coins.size = {70, 120};
    return coins;
}

} // namespace

ui::Element OpenPiggyBankDialog::Layout()
{
    // Placed last in the stack, so it lies above the piggy and the effects and gets the tap.
    const ui::Element tapArea = kit::Pressable(ui::Stack()).Size(800).Name("WakeUp");
    return ui::Stack(
               {
                   EventParts::Glory(1200).Pin(BED, {0, RISE}).Scale(0).Bind(glory),
                   kit::Particles(ParticlePresets::Aura(800, kit::ShadesOf(Tone::Purple).light)).Pin(BED),
                   EventParts::Blast(1100).Add(kit::Particles(CoinShower())).Pin(BED, {0, RISE}).Bind(blow),
                   ui::Stack().With<Piggy>().Scale(1.2f).Pin(BED).Bind(piggy),
                   kit::Particles(Electricity()).Pin(BED).Bind(electricPS),
                   kit::Title("Piggy Bank").FontSize(128).Pin({0.5f, 0.88f}),
                   kit::Label("Tap the Piggy to wake it up!", 76).Name("Hint").Pin({0.5f, 0.17f}).Bind(clickToWakeText),
                   tapArea.Pin(BED).OnClick(this, &OpenPiggyBankDialog::WakeUpClicked).Bind(openButton),
               })
        .Fill();
}

void OpenPiggyBankDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::SERVER_REWARD);
    piggy->FallAsleep();
    // FallAsleep doesn't start the snores, so they are started here.
    piggy->asleepPS->Play();
}

void OpenPiggyBankDialog::WakeUpClicked()
{
    // Taking the tap area away keeps a second tap from starting another timeline.
    openButton->SetActive(false);
    piggy->StopRocking();
    piggy->asleepPS->Stop();
    electricPS->Play();
    AudioManager::Instance->Play(FxType::STORM_ELECTRIC);
    EventMotions::Swing(*this, *piggy->clickJumpWrapper, {-4, 4, 0}, 0.04, 0.04).Looped(8);
    // Counted in seconds from the tap. The climb begins at 1 and takes 1.5, so the blast at 2
    // comes while the piggy is still settling, and the dialog closes at 5.
    Timeline().At(1, [this] { Rise(); }).At(2, [this] { Blow(); }).At(5, [this] { Hide(); });
}

void OpenPiggyBankDialog::Rise()
{
    piggy->OpenEyes();
    // The rocking may have been stopped anywhere between scale 0.95 and 1, so the full size is
    // restored.
    piggy->jumpWrapper->SetScale(1);
    AudioManager::Instance->Play(FxType::PIGGY_BANK_1);
    Animate(piggy->jumpWrapper).Rotate(0, 0.6);
    // Relative, so the piggy climbs by RISE from where it lies, not to a height of 250.
    Animate(piggy).LocalMoveY(RISE, 1.5).Relative().Eased(Ease::OutBack);
}

void OpenPiggyBankDialog::Blow()
{
    clickToWakeText->SetText("Well done!");
    EventMotions::PopIn(*this, clickToWakeText->GetNode(), 1, Ease::OutElastic);
    EventMotions::PopIn(*this, *glory, 0.5);
    // These hops use the inner wrapper, so they add to the climb of the piggy's own node.
    EventMotions::Jump(*this, *piggy->clickJumpWrapper).Looped(3);
    EventParts::PlayAll(*blow);
    AudioManager::Instance->Play(FxType::PURCHASE_COMPLETE);
    AudioManager::Instance->Play(FxType::PIGGY_BANK_COINS_BLOW);
}
