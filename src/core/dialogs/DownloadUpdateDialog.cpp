/*
 * Offers the new version with a button that opens the store page. The button does not hide the
 * dialog, so it is still there when the player returns. The cross is the way to close it, because
 * `hidesOnBack` keeps its default of false and the back key has no effect.
 */
#include "core/dialogs/DownloadUpdateDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/effects/ParticlePresets.h"
#include "platform/Host.h"

ui::Element DownloadUpdateDialog::Layout()
{
    return kit::Window("New version!",
                       {
                           ui::Stack({
                               kit::Rays(560).At(0, 0),
                               ui::Picture("pictures/loading").Width(480),
                               kit::Particles(ParticlePresets::Sparkles(520)).At(0, 0),
                           }),
                           kit::Paragraph("A new version of Tumblix Crush is ready. Update now!"),
                           kit::Button("Download").OnClick(this, &DownloadUpdateDialog::DownloadClicked),
                       })
        .Add(CloseButton());
}

void DownloadUpdateDialog::DownloadClicked()
{
    platform::Current().device->OpenUrl(ApplicationManager::StoreUrl());
}
