#include "level/dialogs/GamePauseDialog.h"

#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/widgets/Widgets.h"
#include "level/dialogs/GameExitDialog.h"

ui::Element GamePauseDialog::Layout()
{
    const auto toggle = [this](const char* name, Sprite icon, Ref<CrossLineButton>& line,
                               void (GamePauseDialog::*clicked)()) {
        return ui::Column({
                              kit::TileButton(std::move(icon), Tone::Blue, 180)
                                  .Name(name)
                                  .With<CrossLineButton>()
                                  .Bind(line)
                                  .OnClick(this, clicked),
                              kit::Heading(name, 46),
                          })
            .Gap(4);
    };
    return kit::Window(
               "Paused",
               {
                   ui::Row({
                               toggle("Sound", "icons/sound", soundButton, &GamePauseDialog::SoundButtonClicked),
                               kit::Icon("pictures/mascot_sleeping", 300).With<FloatingWarpAnimation>(),
                               toggle("Music", "icons/music", musicButton, &GamePauseDialog::MusicButtonClicked),
                           })
                       .Gap(30),
                   ui::Row(
                       {
                           kit::Button("Exit", Tone::Red).Width(340).OnClick(this, &GamePauseDialog::ExitGameClicked),
                           kit::Button("Resume").OnClick(this, [this] { Hide(); }),
                       })
                       .Gap(24),
               })
        .Add(CloseButton());
}

void GamePauseDialog::ShowSettings()
{
    soundButton->ToggleEnabled(!AudioManager::Instance->SoundEnabled());
    musicButton->ToggleEnabled(!AudioManager::Instance->MusicEnabled());
}

void GamePauseDialog::SoundButtonClicked()
{
    AudioManager::Instance->SetSoundEnabled(!AudioManager::Instance->SoundEnabled());
    ShowSettings();
}

void GamePauseDialog::MusicButtonClicked()
{
    AudioManager::Instance->SetMusicEnabled(!AudioManager::Instance->MusicEnabled());
    ShowSettings();
}

void GamePauseDialog::ExitGameClicked()
{
    Hide();
    DialogManager::Show<GameExitDialog>();
}
