/*
 * Builds a window around a glowing prize picture and its name, and times the effects to the
 * dialog's entrance. PrizeWindow makes the layout with blank contents, ShowPrize fills them in,
 * and the two animation hooks add sound and motion.
 */
#include "events/rewards/PrizeDialog.h"

#include "core/audio/AudioManager.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"

ui::Element PrizeDialog::PrizeWindow(const ui::Elements& buttons)
{
    const ui::Element prize = ui::Stack({EventParts::Glory(620, Tone::Orange), kit::Icon({}, 340).Bind(prizeImage)});
    return kit::Window(kit::Ribbon("").Bind(titleText),
                       {prize.Height(440), kit::Title("").FontSize(96).Size(760, 120).Name("Prize").Bind(nameText)})
        .Add(buttons)
        .Add(EventParts::Blast(900).Bind(sparks));
}

void PrizeDialog::ShowPrize(std::string_view heading, const Sprite& picture, std::string_view name)
{
    titleText->SetText(heading);
    prizeImage->sprite = picture;
    nameText->SetText(name);
    // The new texts and picture may need other room than the blank ones the window was built with.
    Rearrange();
}

void PrizeDialog::InAnimationStarted()
{
    RewardDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::DIALOG_FEATURE_SHOW);
    // Takes as long as the window's own entrance, so the picture is at full size before it starts
    // to float.
    EventMotions::PopIn(*this, prizeImage->GetNode(), AnimationInTime(), Ease::OutBack);
}

void PrizeDialog::InAnimationEnded()
{
    RewardDialog::InAnimationEnded();
    AudioManager::Instance->Play(FxType::SERVER_REWARD);
    EventParts::PlayAll(*sparks);
    EventMotions::Float(*this, prizeImage->GetNode(), 16);
}
