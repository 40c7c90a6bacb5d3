#pragma once

#include "events/rewards/TreasureDialog.h"

/// Opens the chest that a team has filled. The server's reward stays stored until then.
class OpenTeamChestDialog : public TreasureDialog {
public:
    void Initialize();

private:
    ui::Element Layout() override;
    void OnShow() override;
    void Open() override;
    void DropOpenChest();

    Ref<Node> chestClosedImage;
    Ref<Node> chestOpenImage;
    Sequence fidget;
};
