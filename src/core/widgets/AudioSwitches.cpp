/*
 * Builds the tiles that turn sound and music on or off. Both use one component and differ in their
 * caption, icon and the functions that read and write the setting. A click writes the opposite of
 * the current state, and the tile is then redrawn from what the audio manager reports, so it holds
 * no copy that could disagree.
 */
#include "core/widgets/AudioSwitches.h"

#include "core/audio/AudioManager.h"
#include "core/kit/Kit.h"
#include "core/widgets/ButtonBase.h"
#include "core/widgets/Widgets.h"

namespace {

// Plain function pointers are enough, because the lambdas passed in capture nothing. They go
// through AudioManager::Instance at each call, so the manager must exist once a tile is created.
struct Setting {
    const char* name;
    const char* icon;
    bool (*isOn)();
    void (*set)(bool);
};

class AudioSwitch : public Component {
public:
    explicit AudioSwitch(const Setting& setting) : setting(setting) {}

private:
    void OnCreated() override
    {
        GetNode().Get<ButtonBase>()->Trigger().onClick.Subscribe(this, &AudioSwitch::Flip);
        ShowState();
    }

    void Flip()
    {
        setting.set(!setting.isOn());
        ShowState();
    }

    void ShowState()
    {
        // Negated, because the line marks the setting as off.
        GetNode().Get<CrossLineButton>()->ToggleEnabled(!setting.isOn());
        kit::SetTone(GetNode(), setting.isOn() ? Tone::Green : Tone::Grey);
    }

    Setting setting;
};

ui::Element Switch(const Setting& setting)
{
    const ui::Element tile = kit::TileButton(setting.icon, Tone::Green, 170).Name(setting.name);
    // AudioSwitch looks up the CrossLineButton on its own node, so the tile needs both.
    return ui::Column({tile.With<CrossLineButton>().With<AudioSwitch>(setting), kit::Heading(setting.name, 46)});
}

} // namespace

ui::Element AudioSwitches::SoundButton()
{
    return Switch({"Sound", "icons/sound", [] { return AudioManager::Instance->SoundEnabled(); },
                   [](bool on) { AudioManager::Instance->SetSoundEnabled(on); }});
}

ui::Element AudioSwitches::MusicButton()
{
    return Switch({"Music", "icons/music", [] { return AudioManager::Instance->MusicEnabled(); },
                   [](bool on) { AudioManager::Instance->SetMusicEnabled(on); }});
}
