/*
 * Presents the team chest with two pictures instead of a rig. The closed one jumps until the chest
 * is opened, is then squeezed and lifted, and gives way to the open one, which falls back. Open
 * clears the stored server reward and records the new rewards before any of this motion. The
 * treasure is set not to leave, so the open chest stays while Claim sends the cards away.
 */
#include "events/rewards/OpenTeamChestDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"
#include "player/rewards/RewardManager.h"

namespace {

// Height at which the pictures are swapped. The closed chest rises to it and the open one starts
// from it, so the swap shows no jump.
constexpr float LIFT = 200;

} // namespace

void OpenTeamChestDialog::Initialize()
{
    titleText->SetText("Team Chest");
    treasureLeaves = false;
}

ui::Element OpenTeamChestDialog::Layout()
{
    const ui::Element chest = ui::Stack({
        ui::Picture("rigs/chest_closed_green").Bind(chestClosedImage),
        ui::Picture("rigs/chest_open_green").Hidden().Bind(chestOpenImage),
    });
    return TreasureStage(chest, THREE_HOOKS);
}

void OpenTeamChestDialog::OnShow()
{
    AudioManager::Instance->Play(FxType::TEAM_CHEST_SHOW);
    Entry().At(0.1, EventMotions::PopIn(*this, *giftWrapper, 0.3));
    Illuminate(Tone::Green, 0.8);
    fidget = EventMotions::KeepJumping(*this, *chestClosedImage);
}

void OpenTeamChestDialog::Open()
{
    openButton->Withdraw(BUTTON_TIME / 2);
    const RewardItems rewards = RewardManager::GenerateTeamChestRewards();
    PlayerData::Instance->SetIsServerRewardStored(false);
    ChestManager::Instance->GiftItemsClaimed(rewards);

    // Ends the jumping first, since it would go on moving the picture that the tweens below move.
    EventMotions::Land(fidget, *chestClosedImage);
    const Animator chest = Animate(chestClosedImage);
    // Narrowing and lifting end by 0.5, the shrinking fills the time to 0.6, and there the
    // pictures change just as the first card flies.
    Deal(rewards, {.firstCard = 0.6, .cardInterval = 0.3, .claim = 3})
        .At(0, chest.ScaleX(0.65f, 0.5))
        .At(0, chest.ScaleY(1.1f, 0.4))
        .At(0, chest.LocalMoveY(LIFT, 0.5))
        .At(0.4, [this] { Blow(); })
        .At(0.4, EventParts::Cue(FxType::GIFT_OPEN_POP))
        .At(0.4, EventParts::Cue(FxType::TEAM_CHEST_OPEN1))
        .At(0.5, chest.Scale(0.8f, 0.1))
        .At(0.6, [this] { DropOpenChest(); });
    ApplicationManager::LogTeamChestWin();
}

void OpenTeamChestDialog::DropOpenChest()
{
    chestClosedImage->SetActive(false);
    chestOpenImage->SetActive(true);
    chestOpenImage->SetLocalPosition({0, LIFT});
    Animate(chestOpenImage).LocalMoveY(0, 0.5).Eased(Ease::OutBounce);
}
