/*
 * Fills one popup with the name, requirement and closed picture of either chest. Layout builds the
 * widgets empty and binds them, so it has to run before Initialize writes into them.
 */
#include "player/chests/ChestPreviewDialog.h"

#include "core/effects/ParticlePresets.h"
#include "player/chests/ChestManager.h"

void ChestPreviewDialog::Initialize(ChestType type)
{
    if (type == ChestType::LEVEL_CHEST) {
        // Needs an existing ChestManager. At level 23 the text reads: Reach Level 30 to open!
        const int level = ChestManager::Instance->GetLevelChestNextUnlockLevel();
        nameText->SetText(LEVEL_CHEST_NAME);
        descriptionText->SetText(fmt::format(LEVEL_CHEST_TEXT, level));
        chestIcon->sprite = "rigs/chest_closed_red";
    } else {
        nameText->SetText(STAR_CHEST_NAME);
        descriptionText->SetText(STAR_CHEST_TEXT);
        chestIcon->sprite = "rigs/chest_closed_blue";
    }
    // Comes last, once the new texts and picture are in.
    Rearrange();
}

ui::Element ChestPreviewDialog::Layout()
{
    const ui::Element chest = ui::Stack({
        kit::Rays(620).At(0, 0),
        kit::Icon({}, 480).At(0, 50).Bind(chestIcon),
        kit::Particles(ParticlePresets::Sparkles(440)),
    });
    return kit::Window(kit::Ribbon("").Bind(nameText),
                       {
                           chest.Size(560, 440),
                           kit::Inset({kit::Paragraph("", 46).Name("Description").Bind(descriptionText)}),
                           kit::Button("Continue").OnClick(this, &ChestPreviewDialog::ContinueClicked),
                       })
        .Add(CloseButton());
}
