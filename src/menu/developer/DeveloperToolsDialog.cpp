/*
 * Builds a window of text fields and buttons that call the developer cheats, and the button that
 * opens it. Each setter reads its field only when tapped, through NumberIn, and does nothing if
 * the text is not a whole number. The opening button removes itself at creation unless debug mode
 * is on.
 */
#include "menu/developer/DeveloperToolsDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "engine/base/Utf8.h"
#include "engine/ui/TextField.h"
#include "menu/developer/DeveloperTools.h"
#include "menu/developer/MorvexDeveloperTools.h"

#include <charconv>

namespace {

constexpr int MAX_DIGITS = 10;

std::optional<int> NumberIn(const TextField& field)
{
    const std::string text = utf8::Trim(field.GetText());
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12" and "-5" pass, while "12a", an empty field and
    // 9999999999, which overflows an int, give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Much of the menu follows the level, so it is built again at once for the new one.
void SetLevelAndReload(int level)
{
    // The level has to be set first, as the new menu takes its content from it.
    DeveloperTools::SetCurrentLevel(level);
    ApplicationManager::Instance->StartMenuScene();
}

ui::Element Input(const std::string& name, Ref<TextField>& field)
{
    return kit::Field(name, MAX_DIGITS).Name(name + "Input").Bind(field);
}

} // namespace

ui::Element DeveloperToolsDialog::Layout()
{
    const auto action = [this](const char* text, Tone tone, void (*run)()) {
        return kit::SmallButton(text, tone).FillWidth().OnClick(this, run);
    };
    const ui::Element boosters = ui::Row({
        Input("Boosters", boosterCountInput),
        Input("Type", boosterTypeInput),
        kit::SmallButton("Set").Name("SetBoosters").OnClick(this, &DeveloperToolsDialog::SetBoosterCount),
    });
    return kit::Window("Developer",
                       {
                           Setter("Coins", coinsInput, DeveloperTools::SetCoins),
                           Setter("Health", healthInput, DeveloperTools::SetHealth),
                           Setter("Level", levelInput, SetLevelAndReload),
                           boosters.FillWidth().Gap(16),
                           action("Toggle Level Rush", Tone::Blue, DeveloperTools::ToggleLevelRushDisabled),
                           action("Test Notifications", Tone::Blue, DeveloperTools::TestScheduleNotifications),
                           action("Clear Preferences", Tone::Red, DeveloperTools::ClearPreferences),
                       })
        .Gap(20)
        .Add(CloseButton());
}

ui::Element DeveloperToolsDialog::Setter(const std::string& name, Ref<TextField>& input, void (*set)(int))
{
    // The field is a member of the dialog that gets bound only later, so it is captured by
    // reference; a copy taken here would still be empty. The reference stays good for as long as
    // the dialog lives.
    const auto apply = [&input, set] {
        if (const auto number = NumberIn(*input)) {
            set(*number);
        }
    };
    return ui::Row({Input(name, input), kit::SmallButton("Set").Name("Set" + name).OnClick(this, apply)})
        .FillWidth()
        .Gap(16);
}

void DeveloperToolsDialog::SetBoosterCount()
{
    const auto count = NumberIn(*boosterCountInput);
    const auto type = NumberIn(*boosterTypeInput);
    // One bad field cancels the whole change, so a count is never applied to a type that was not
    // typed in.
    if (count && type) {
        DeveloperTools::SetBoosterCount(*count, *type);
    }
}

ui::Element DeveloperToolsButton::Button()
{
    return kit::TileButton("icons/edit", Tone::Grey, 110).Name("DeveloperTools").With<DeveloperToolsButton>();
}

void DeveloperToolsButton::OnCreated()
{
    // The node goes before anything is subscribed, so outside debug mode a tap cannot open the
    // dialog.
    if (!MorvexDeveloperTools::DebugMode()) {
        GetNode().Destroy();
        return;
    }
    GetNode().Get<EventTrigger>()->onClick.Subscribe(this, &DeveloperToolsButton::ShowDevDialog);
}

void DeveloperToolsButton::ShowDevDialog()
{
    DialogManager::Show<DeveloperToolsDialog>();
}
