/*
 * Supplies what the group dialogs share: a rosette for the player's place, a well of limited
 * height and the delayed request for the group. ShowPosition writes through the references that
 * PositionFrame binds, so a layout must contain that frame before a place is shown.
 */
#include "events/competitions/CompetitionDialog.h"

#include "engine/scene/Camera.h"

ui::Element CompetitionDialog::PositionFrame()
{
    return kit::Icon("icons/rank_1", 170)
        .Add(kit::Label("", 64).Size(96, 70).At(0, 13).Bind(positionText))
        .Name("OwnPlace")
        .Pin(ui::Anchor::BottomLeft, {70, 46})
        .Bind(positionFrame);
}

void CompetitionDialog::ShowPosition(int position)
{
    positionFrame->SetActive(position > 0);
    positionText->SetText(std::to_string(position));
}

ui::Element CompetitionDialog::Well(const ui::Element& ranking)
{
    static constexpr float ROOM_FOR_THE_REST = 880;
    // A canvas 1920 high gives 1920 - 880 = 1040; from 1980 upwards the height stays at 1100.
    const float height = std::min(Camera::CanvasSize().y - ROOM_FOR_THE_REST, 1100.0f);
    return kit::Inset({ranking.Fill()}).Padding(12).Height(height).Margin({-24, 0, -24, -20});
}

void CompetitionDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    Timeline().At(0.3, [this] { LoadGroup(); });
}
