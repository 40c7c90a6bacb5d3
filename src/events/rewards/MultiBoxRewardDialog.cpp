/*
 * Lays out the boxes, gives each a generated reward, and offers Claim once all of them have been
 * opened. The requested count selects a set of layouts, and the layout picked from it decides how
 * many rewards and boxes there are. Each box reports through its onRevealed event, which drives
 * the counter. Claim applies the same list of rewards that the boxes show. Initialize uses nodes
 * that Layout binds, so the layout has to exist by then.
 */
#include "events/rewards/MultiBoxRewardDialog.h"

#include "core/audio/AudioManager.h"
#include "events/rewards/MultiBoxRewardUI.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"

namespace {

/// Places on the screen, as fractions from its bottom left.
using Hooks = std::vector<Vec2>;

struct Arrangement {
    float scale;
    std::vector<Hooks> layouts;
};

// The layouts of one arrangement must all have the same number of places, because the random pick
// among them sets the number of rewards.
Arrangement ArrangementFor(int rewardCount)
{
    if (rewardCount == 1) {
        return {1.2f, {{{0.5f, 0.52f}}}};
    }
    if (rewardCount == 5) {
        return {0.8f,
                {{{0.24f, 0.7f}, {0.76f, 0.7f}, {0.5f, 0.52f}, {0.24f, 0.34f}, {0.76f, 0.34f}},
                 {{0.18f, 0.65f}, {0.5f, 0.68f}, {0.82f, 0.65f}, {0.33f, 0.38f}, {0.67f, 0.38f}},
                 {{0.33f, 0.67f}, {0.67f, 0.67f}, {0.18f, 0.4f}, {0.5f, 0.37f}, {0.82f, 0.4f}}}};
    }
    return {1,
            {{{0.5f, 0.67f}, {0.25f, 0.39f}, {0.75f, 0.39f}},
             {{0.25f, 0.66f}, {0.75f, 0.66f}, {0.5f, 0.37f}},
             {{0.27f, 0.68f}, {0.74f, 0.53f}, {0.3f, 0.36f}}}};
}

bool IsFriendlyFunPrize(Backend::PendingRewardType type)
{
    using enum Backend::PendingRewardType;
    return type == FRIENDLY_FUN_1 || type == FRIENDLY_FUN_2 || type == FRIENDLY_FUN_3;
}

} // namespace

void MultiBoxRewardDialog::Initialize(const std::string& heading, int rewardCount)
{
    titleText->SetText(heading);
    const Arrangement arrangement = ArrangementFor(rewardCount);
    const Hooks& hooks = Random::Effects().Pick(arrangement.layouts);
    // Counts the places, not rewardCount, so that each box has a reward: a request for 4 picks a
    // layout of three places and generates 3.
    rewards = RewardManager::GenerateFriendlyFunRewards(static_cast<int>(hooks.size()));
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // Five boxes, for example, come out between 0.7 and 0.9.
        const float scale = arrangement.scale + Random::Effects().Range(-0.1f, 0.1f);
        const ui::Element view = ui::Stack().With<MultiBoxRewardUI>(rewards[i]).Scale(scale).Pin(hooks[i]);
        rewardUIs.emplace_back(ui::Mount(*boxes, view).Get<MultiBoxRewardUI>());
        rewardUIs.back()->onRevealed.Subscribe(this, &MultiBoxRewardDialog::OnBoxRevealed);
    }
}

ui::Element MultiBoxRewardDialog::Layout()
{
    return Stage({ui::Stack().Fill().Bind(boxes)});
}

void MultiBoxRewardDialog::InAnimationEnded()
{
    OpeningDialog::InAnimationEnded();
    AudioManager::Instance->Play(FxType::FFUN_DIALOG_OPEN);
    DropTitle(90);
    const Sequence entry = Timeline().Eased(Ease::OutSine);
    // Three boxes start to drop at 0, 0.7 and 1.4 seconds, in the order of the places in the
    // layout.
    for (int index = 0; const Ref<MultiBoxRewardUI>& view : rewardUIs) {
        entry.At(0.7 * index++, [view] { view->DropIn(); });
    }
    entry.Wait(1);
}

void MultiBoxRewardDialog::OnBoxRevealed()
{
    // Each box raises its event once, so of three boxes the third one opened brings the count to
    // 3, whatever the order of the taps.
    if (++openedCount == rewardUIs.size()) {
        OfferClaim();
    }
}

void MultiBoxRewardDialog::Claim()
{
    PlayerData& player = *PlayerData::Instance;
    // Only a friendly fun prize is cleared here. A stored server reward of another type stays
    // stored.
    if (IsFriendlyFunPrize(player.ServerRewardType())) {
        player.SetIsServerRewardStored(false);
    }
    // Paid before the exit starts, so the payment does not hang on the animation reaching its end.
    RewardManager::ApplyRewards(rewards);
    const Sequence exit = Timeline();
    for (int index = 0; const Ref<MultiBoxRewardUI>& view : rewardUIs) {
        exit.At(0.3 * index++, [view] { view->Leave(SHRINK_TIME); });
    }
    exit.Wait(SHRINK_TIME).OnComplete([this] { Hide(); });
}
