/*
 * Shows how full the piggy bank is and offers to open it for a price once it is full. Layout takes
 * the star counts from the player and settles isCompleted, which then decides the texts, the
 * buttons, the piggy's pose and whether the back button works. The pieces start at scale 0, and
 * InAnimationEnded brings them in on a timeline that also runs the star count. The counts are read
 * once, so the dialog doesn't follow later changes.
 */
#include "events/piggy/PiggyBankDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/motion/Decorations.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/common/PopButton.h"
#include "events/piggy/Piggy.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/shop/ShopManager.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

namespace {

constexpr int FEWEST_STARS_TO_COUNT = 3;

// Level 1 and any unexpected level get the smallest discount, as CoinsAt gives them no coins. The
// text is only a label; the price asked comes from the shop.
const char* DiscountAt(int piggyLevel)
{
    switch (piggyLevel) {
    case 2: return "35% OFF";
    case 3: return "40% OFF";
    default: return "30% OFF";
    }
}

/// The richer the piggy, the more coins lie around it.
ui::Elements CoinsAt(int piggyLevel)
{
    switch (piggyLevel) {
    case 2: return {kit::Icon("icons/coins_2", 220).At(-270, -140)};
    case 3: return {kit::Icon("icons/coins_3", 240).At(-280, -130), kit::Icon("icons/coins_2", 210).At(280, -150)};
    default: return {};
    }
}

} // namespace

bool PiggyBankDialog::HidesOnBackClicked() const
{
    // A full piggy can't be left with the back button even in the menu: the player has to choose
    // between opening it and "Later".
    return ApplicationManager::IsMenuScene() && !isCompleted;
}

ui::Element PiggyBankDialog::Layout()
{
    const PlayerData& player = *PlayerData::Instance;
    // These three come first because Title, Scene and Buttons, called below, read them.
    collectedStars = player.PiggyBankStars();
    requiredStars = player.GetPiggyBankRequiredStars();
    // Reaching the requirement exactly counts as full, and so does going over it.
    isCompleted = collectedStars >= requiredStars;

    const std::string description =
        isCompleted
            ? fmt::format("Wake up the Piggy and claim <size=60>{} coins!</size>", player.GetPiggyBankCoinsCount())
            : fmt::format("<size=50>Collect {} Stars</size>\nto open the Piggy Bank!", requiredStars);
    const ui::Element words = kit::Paragraph(description, 44).WithMarkup(Markup::Rich).Height(130).Name("Description");
    const ui::Element body = kit::Panel({Scene(), words}).Width(900).Padding({50, 30, 50, 66}).CatchTaps();
    return ui::Column(
               {Title(), ui::Stack({EventMotions::Warping(body, warpAnimation)}).Scale(0).Bind(wrapper), Buttons()})
        .Padding(0, 30)
        .Gap(24)
        .ShrinkToFit();
}

ui::Element PiggyBankDialog::Title()
{
    const char* minorTitle = isCompleted ? "<size=60>PIGGY IS FULL!</size>\nThere is no room for more stars!"
                                         : "Fill the Piggy Bank to get an amazing discount!";
    return ui::Column({
                          kit::Title("Piggy Bank").FontSize(128),
                          kit::Label(minorTitle, 50).WithMarkup(Markup::Rich).Wrap().Width(isCompleted ? 800 : 620),
                      })
        .Scale(0)
        .Bind(titleWrapper);
}

ui::Element PiggyBankDialog::Scene()
{
    const int piggyLevel = PlayerData::Instance->PiggyBankLevel();
    // The label starts with the final count, which is what stays when CountStars has too few stars
    // to animate. Its fixed size keeps the plate from changing width as the digits run.
    const ui::Element count = kit::Label(EventParts::Progress(collectedStars, requiredStars), 60).Size(220, 70);
    return ui::Stack({EventParts::Glory(700, Tone::Orange).At(0, 40)})
        .Add(CoinsAt(piggyLevel))
        .Add(kit::Pressable(ui::Stack().With<Piggy>().Bind(piggy))
                 .Name("Pig")
                 .At(0, 50)
                 .Bind(pigButton)
                 .OnClick(this, &PiggyBankDialog::PigClicked))
        .Add(kit::Sticker(DiscountAt(piggyLevel)).Scale(1.15f).At(-300, 190).Rotate(12))
        .Add(kit::Plate({kit::Icon("icons/star", 80), count.Name("Count").Bind(countText)})
                 .At(0, -240)
                 .Scale(0)
                 .Bind(countWrapper))
        .Size(800, 600);
}

// mainButton is bound in both cases, but laterButton only when the piggy is full, so it must not
// be used without checking isCompleted.
ui::Element PiggyBankDialog::Buttons()
{
    if (!isCompleted) {
        return PopButton::Around(kit::Button("Continue").Width(480).OnClick(this, &PiggyBankDialog::Hide))
            .Bind(mainButton);
    }
    const std::string price = "Open " + ShopManager::Instance->GetTextPrice(ShopItemType::PIGGY_BANK);
    return ui::Column({
                          PopButton::Around(kit::Button(price).Name("Buy").OnClick(this, &PiggyBankDialog::BuyClicked))
                              .Bind(mainButton),
                          PopButton::Around(kit::SmallButton("Later", Tone::Blue).OnClick(this, &PiggyBankDialog::Hide))
                              .Bind(laterButton),
                      })
        .Gap(14);
}

void PiggyBankDialog::OnAwake()
{
    // The pig plays its own sound and jump in PigClicked, so the usual click sound and scaling are
    // turned off.
    pigButton->SetSoundDisabled(true);
    pigButton->scaleOnClick = false;
    // A full piggy sleeps on its back, and one still filling keeps jumping. Both move the outer
    // wrapper, so a tap's jump on the inner one can play on top.
    if (isCompleted) {
        piggy->FallAsleep();
    } else {
        EventMotions::KeepJumping(*this, *piggy->jumpWrapper);
    }
    MorvexFirebase::LogPresentOffer(NameOf(ShopItemType::PIGGY_BANK));
}

void PiggyBankDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::SERVER_REWARD);
}

void PiggyBankDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    // laterButton exists only in this case. The snores wait until here, though the piggy has been
    // rocking since OnAwake.
    if (isCompleted) {
        piggy->asleepPS->Play();
        laterButton->Offer(1);
    }
    EventMotions::JellyIn(*this, *wrapper, 1, 0.2).OnComplete([this] {
        // The panel floats only while the piggy is filling; a full one leaves it still.
        warpAnimation->SetEnabled(!isCompleted);
        AudioManager::Instance->Play(FxType::PIGGY_BANK_1);
    });
    // Times are in seconds from the end of the dialog's own animation. The star plate grows to 1.5
    // from 1 to 2.3 while the count runs, then pops with a sound and springs back to its normal
    // size.
    Timeline()
        .At(0.2, EventMotions::PopIn(*this, *titleWrapper, 0.5, Ease::OutSine))
        .At(0.3, [this] { mainButton->Offer(0.7, Ease::OutSine); })
        .At(1, [this] { CountStars(); })
        .At(1, Animate(countWrapper).Scale(1.5f, 1.3))
        .Then(EventParts::Cue(FxType::UI_POP_2))
        .Then(Animate(countWrapper).Scale(1.0f, 1).Eased(Ease::OutElastic));
}

void PiggyBankDialog::CountStars()
{
    // With two stars or fewer there is nothing worth counting, so neither sound nor animation
    // plays.
    if (collectedStars < FEWEST_STARS_TO_COUNT) {
        return;
    }
    AudioManager::Instance->Play(FxType::EMERALD_CHEST_COUNT);
    // Adding 1 before the cap shows the star being counted and reaches the total before the end:
    // with 5 stars, 0 shows 1, 3.2 shows 4, and both 4 and 5 show 5.
    const auto show = [this](float counted) {
        countText->SetText(
            EventParts::Progress(std::min(static_cast<int>(counted) + 1, collectedStars), requiredStars));
    };
    // Replaces the final count from Layout right away, so the total isn't seen before the count
    // begins.
    show(0);
    Animate().Float(0, static_cast<float>(collectedStars), 1, show).Eased(Ease::Linear);
}

void PiggyBankDialog::PigClicked()
{
    AudioManager::Instance->Play(FxType::PIGGY_BANK_2, FxPlayMode::SINGLE);
    // The previous jump is ended before the next starts, so quick taps don't pile up jumps on the
    // same node.
    EventMotions::Land(clickJumpSequence, *piggy->clickJumpWrapper);
    clickJumpSequence = EventMotions::Jump(*this, *piggy->clickJumpWrapper);
}

void PiggyBankDialog::BuyClicked()
{
    ShopManager::Instance->BuyItem(ShopItemType::PIGGY_BANK);
}
