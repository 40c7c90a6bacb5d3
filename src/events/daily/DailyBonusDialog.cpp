/*
 * Deals shuffled cards face down, lets the player pick one and pays its reward. The table accepts
 * clicks only between the end of the deal and the pick. CardClicked pays and reveals,
 * ClearTheTable follows a second later to remove the other cards and offer the claim button, and
 * that button merely closes the dialog.
 */
#include "events/daily/DailyBonusDialog.h"

#include "core/audio/AudioManager.h"
#include "core/util/MathUtils.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/common/PopButton.h"
#include "events/daily/DailyBonusUIItem.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"

namespace {

RewardItems ShuffledDeck()
{
    using enum RewardType;
    RewardItems deck{{STAR, 1}, {BOWLING_BALL, 1}, {SHUFFLE, 1},   {ROCKET, 1},      {LIVES, 5},        {BARREL, 1},
                     {WAND, 1}, {COINS, 50},       {BOOMERANG, 1}, {BOLT_POWER, 15}, {COOKIE_POWER, 15}};
    MathUtils::Shuffle(deck);
    return deck;
}

} // namespace

ui::Element DailyBonusDialog::Layout()
{
    const RewardItems deck = ShuffledDeck();
    // Sized before the cards are built because each one binds to its own slot; growing the vector
    // afterwards could move the slots.
    cards.resize(deck.size());
    const ui::Elements faces = ui::Repeat(static_cast<int>(deck.size()), [&](int i) {
        // The click handler captures the index and not the card, since the slot is filled only
        // when the layout is built.
        return kit::Pressable(ui::Stack().With<DailyBonusUIItem>(deck[i]).Bind(cards[i]))
            .Name("Card")
            .OnClick(this, [this, i] { CardClicked(*cards[i]); });
    });
    const ui::Element title = ui::Column({
        kit::Title("Daily Bonus"),
        kit::Label("Pick a card to win a prize!", 52).Width(1000).Name("Description").Bind(descriptionText),
    });
    const ui::Element claim = kit::Button("Claim").Width(480).OnClick(this, &DailyBonusDialog::ClaimButtonClicked);
    return ui::Column({title.Bind(titleTexts), ui::Grid(4, faces).Gap(24).Bind(table),
                       PopButton::Around(claim).Bind(claimButton)})
        .Gap(56)
        .Padding(0, 30)
        .ShrinkToFit();
}

void DailyBonusDialog::InAnimationStarted()
{
    RewardDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::DAILY_BONUS_SHOW_DIALOG);
    // Blocks picks during the deal. The last of the 11 cards starts at 0.1 * 10 = 1.0 and needs
    // 0.5 to pop in, so the table opens at 1.5. More cards or a slower deal would need a later
    // time.
    table->interactable = false;
    const Sequence deal =
        Timeline().At(0.4, EventMotions::PopIn(*this, *titleTexts, 1, Ease::OutElastic)).At(1.5, [this] {
            table->interactable = true;
        });
    for (int index = 0; const Ref<DailyBonusUIItem>& card : cards) {
        const double time = 0.1 * index++;
        deal.At(time, card->Deal()).At(time + 0.2, EventParts::Cue(FxType::UI_CARD_HIT));
    }
}

void DailyBonusDialog::CardClicked(DailyBonusUIItem& card)
{
    // Without the claim nothing is revealed or paid.
    if (!TakeClaim()) {
        return;
    }
    table->interactable = false;
    card.RevealAsChosen();
    // Recorded and paid before the closing animations, so the reward does not depend on the claim
    // button being clicked.
    PlayerData::Instance->SetDailyBonusOpened();
    RewardManager::ApplyRewards({card.reward});
    Timeline().At(1, [this, chosen = Ref(&card)] { ClearTheTable(*chosen); });
}

void DailyBonusDialog::ClearTheTable(const DailyBonusUIItem& chosen)
{
    descriptionText->SetText("Come back tomorrow for another prize!");
    for (const Ref<DailyBonusUIItem>& card : cards) {
        // Compares addresses, so exactly the picked card stays.
        if (card.Get() != &chosen) {
            card->Discard();
        }
    }
    // Move and growth share the span from 0.3 to 0.9, which gives the other cards time to shrink
    // away first.
    Timeline()
        .At(0.3, Animate(chosen.GetNode()).LocalMove({}, 0.6).Eased(Ease::InOutCubic))
        .At(0.3, Animate(chosen.GetNode()).Scale(1.7f, 0.6).Eased(Ease::InOutCubic));
    claimButton->Offer(0.5);
}

void DailyBonusDialog::ClaimButtonClicked()
{
    claimButton->Withdraw(0.2);
    Hide();
}
