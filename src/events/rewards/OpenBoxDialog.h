/*
 * Declares the dialog for a single box, whose reward is fixed by Initialize and kept until Claim
 * pays it.
 */
#pragma once

#include "events/rewards/OpeningDialog.h"
#include "player/rewards/RewardItem.h"

class GiftBox;

// Matters only at Claim, where DAILY_BONUS also marks the daily bonus as opened.
enum class BoxDialogType { DAILY_BONUS, OTHER };

/// One box with one reward, which is paid at Claim.
class OpenBoxDialog : public OpeningDialog {
public:
    void Initialize(BoxDialogType type, const RewardItem& reward, const std::string& heading);

private:
    ui::Element Layout() override;
    void InAnimationEnded() override;
    void Open() override;
    void Claim() override;
    void OnCardLanded() override;
    void ReleaseCard();

    BoxDialogType dialogType = BoxDialogType::OTHER;
    RewardItem rewardItem;
    Ref<GiftBox> box;
    Ref<RewardUI> rewardUIItem;
    Ref<Node> glory;
    Ref<ParticleSystem> rewardLoopPS;
};
