/*
 * Builds the settings window out of small element functions and reacts to its taps. While the
 * layout is built, the notification button is bound to two refs; ShowNotifications fills them from
 * the player's data when the dialog awakes and again after a toggle. The buttons for a nickname, a
 * country or support hide this dialog before they show the next one.
 */
#include "menu/settings/MenuSettingsDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/util/PlatformUtils.h"
#include "core/widgets/AudioSwitches.h"
#include "menu/settings/Links.h"
#include "menu/support/MorvexSocialDialog.h"
#include "online/backend/API.h"
#include "online/facebook/FacebookAPI.h"
#include "online/shop/ShopManager.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "player/notifications/Notifications.h"
#include "social/profile/ChooseCountryDialog.h"
#include "social/profile/ChooseNicknameDialog.h"

#include <fmt/core.h>

namespace {

ui::Element Option(const char* icon, const std::string& text, Tone tone)
{
    return kit::ButtonOf({kit::Icon(icon, 66), kit::ButtonLabel(text, tone, 50).Fill()}, tone)
        .Name(text)
        .FillWidth()
        .Height(134)
        .Padding({32, 0, 30, 18})
        .Gap(6);
}

ui::Element Pair(const ui::Element& left, const ui::Element& right)
{
    return ui::Row({left, right}).FillWidth().Gap(16);
}

} // namespace

// The template can be defined in this source file because its uses are here too. A use from
// another file would find no definition to instantiate.
template <class T>
void MenuSettingsDialog::Open()
{
    Hide();
    DialogManager::Show<T>();
}

ui::Element MenuSettingsDialog::Layout()
{
    const std::string identity = fmt::format("User ID: {} Version: {}", PlayerData::Instance->GetCachedUserID(),
                                             platform::Current().device->version);
    return kit::Window("Settings", {Switches(), Buttons(), LegalLinks(), kit::Note(identity, 30).Name("UserID")})
        .Add(CloseButton());
}

ui::Element MenuSettingsDialog::Switches()
{
    // The option is bound twice: as a node, whose tone changes, and as a text, whose wording
    // changes. Its plain label is replaced by the ON or OFF form on awake.
    return kit::Inset({
        ui::Row({AudioSwitches::SoundButton(), AudioSwitches::MusicButton()}).Gap(110),
        Option("icons/bell", "Notifications", Tone::Green)
            .Margin({50, 0, 50, 0})
            .Bind(notificationsButton)
            .Bind(notificationsText)
            .OnClick(this, &MenuSettingsDialog::ToggleNotifications),
    });
}

ui::Element MenuSettingsDialog::Buttons()
{
    // The label is fixed while the layout is built. FacebookClicked asks for the state again at
    // the tap, so the action follows the state at that moment.
    const char* login = Backend::FacebookAPI::IsLoggedIn() ? "Logout" : "Connect";
    const ui::Element buttons = ui::Column({
        Pair(Option("icons/edit", "Nickname", Tone::Purple)
                 .OnClick(this, &MenuSettingsDialog::Open<ChooseNicknameDialog>),
             Option("icons/globe", "Country", Tone::Purple)
                 .OnClick(this, &MenuSettingsDialog::Open<ChooseCountryDialog>)),
        Pair(Option("icons/friends", login, Tone::Blue).OnClick(this, &MenuSettingsDialog::FacebookClicked),
             Opening(Option("icons/smile", "Like Us", Tone::Blue), platform::Current().settings.links.socialPage)),
        Option("icons/question", "Support", Tone::Orange).OnClick(this, &MenuSettingsDialog::Open<MorvexSocialDialog>),
    });
    if (PlatformUtils::isApple()) {
        // The result of Add is dropped, so this relies on Add changing the column that the
        // variable already refers to.
        buttons.Add(Option("icons/retry", "Restore Purchases", Tone::Orange).OnClick(this, [] {
            ShopManager::Instance->RestorePurchases();
        }));
    }
    return buttons.FillWidth().Gap(12);
}

void MenuSettingsDialog::ShowNotifications()
{
    const bool notifies = PlayerData::Instance->NotificationsEnabled();
    notificationsText->SetText(fmt::format("Notifications: {}", notifies ? "ON" : "OFF"));
    kit::SetTone(*notificationsButton, notifies ? Tone::Green : Tone::Grey);
}

void MenuSettingsDialog::ToggleNotifications()
{
    // The new value is stored first, since ShowNotifications reads it back from the player's data
    // instead of taking it as an argument.
    PlayerData::Instance->SetNotificationsEnabled(!PlayerData::Instance->NotificationsEnabled());
    ShowNotifications();
    Notifications::Initialize();
}

void MenuSettingsDialog::FacebookClicked()
{
    // Logging out needs the connection as much as logging in does. If either check fails, the
    // dialog stays open so that the player can try again.
    if (!ApplicationManager::HasInternetConnection() || !Backend::API::IsConnectedToServer()) {
        ApplicationManager::AnimateTxt("There's no internet connection. Try again in a moment.");
        return;
    }
    Hide();
    if (Backend::FacebookAPI::IsLoggedIn()) {
        Backend::FacebookAPI::LogoutClicked();
    } else {
        Backend::FacebookAPI::LoginWithWebsiteDialog();
    }
}
