/*
 * Starts the application up: it claims the single instance, reads facts about the device, sets up
 * the services and leads the player into the first level or to the menu. OnCreated does what needs
 * no waiting, and OnFirstFrame starts the routine for the steps that wait for the player. That
 * routine tells of a damaged save first, then branches on the first-run flag in PlayerData.
 * OnApplicationInitialized reads the same flag again, so it must stay set until then.
 */
#include "core/app/ApplicationManager.h"

#include "core/SortingOrder.h"
#include "core/app/Loading.h"
#include "core/app/TermsOfUse.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogLayer.h"
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/MessageDialog.h"
#include "core/files/FileUtils.h"
#include "core/motion/FloatingTextAnimation.h"
#include "core/text/Translation.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "online/ads/AdManager.h"
#include "online/analytics/MorvexTenjin.h"
#include "online/backend/API.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "player/PlayerData.h"
#include "player/notifications/Notifications.h"

#include <charconv>

namespace {

// The parser must both succeed and use up the whole text. So "1.2b", which stops at the b, an
// empty text and a number too big for an int all give UNKNOWN_VERSION.
int ParseVersion(std::string text)
{
    constexpr int UNKNOWN_VERSION = 999999;
    std::erase(text, '.');
    int version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    return error == std::errc() && end == text.data() + text.size() ? version : UNKNOWN_VERSION;
}

// The code must match an entry exactly, in lower case and without a region: "pt" gives Portuguese,
// but "pt-BR" gives Unknown.
std::string LanguageName(std::string_view code)
{
    constexpr std::pair<std::string_view, const char*> NAMES[] = {
        {"ar", "Arabic"},     {"bg", "Bulgarian"}, {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},
        {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sk", "Slovak"},     {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    for (const auto& [known, name] : NAMES) {
        if (known == code) {
            return name;
        }
    }
    return "Unknown";
}

void ReadHostFacts()
{
    const platform::Host& host = platform::Current();
    ApplicationManager::TERMS_OF_SERVICE_URL = host.settings.links.termsOfService;
    ApplicationManager::PRIVACY_POLICY_URL = host.settings.links.privacyPolicy;
    ApplicationManager::PLAY_STORE_URL = host.settings.links.playStore;
    ApplicationManager::APP_STORE_URL = host.settings.links.appStore;
    ApplicationManager::DEVICE_UUID = host.device->id;
    ApplicationManager::DEVICE_MODEL = host.device->model;
    ApplicationManager::DEVICE_LANGUAGE = LanguageName(host.device->language);
    ApplicationManager::VERSION = ParseVersion(host.device->version);
}

} // namespace

// The toast is made once, under this node, and AnimateText reuses it for each message, whatever
// the scene.
void ApplicationManager::Build()
{
    Node& toasts = Camera::AddCanvas(GetNode(), "Toasts", SortingOrder::TOAST);
    textAnimation = toasts.AddChild("Toast").Add<FloatingTextAnimation>();
}

void ApplicationManager::OnCreated()
{
    // A second manager must stop here. Going on would initialise the services again and subscribe
    // a second listener to pausing and quitting.
    if (!RegisterInstance(this, SecondInstance::IS_IGNORED)) {
        Log::Info(typeid(ApplicationManager), "ZAPEWNE NIE USUNALES APPLICATIONMGRA Z GRY LUB/I MENU");
        SetEnabled(false);
        return;
    }
    // Written only while empty, so later starts keep the date of the first.
    if (PlayerData::Instance->InstallationDate().empty()) {
        PlayerData::Instance->SetInstallationDate(platform::DateTime::Now().ToString());
    }
    ReadHostFacts();
    Backend::API::Initialize();
    Backend::FacebookAPI::Initialize();
    FileUtils::Initialize();
    Loading::Instance->Initialize();
    Engine::OnPause.Subscribe(this, &ApplicationManager::OnApplicationPause);
    Engine::OnQuit.Subscribe(this, [] { platform::Current().preferences->Save(); });
}

void ApplicationManager::OnFirstFrame()
{
    StartRoutine(InitializeApplication());
    Backend::FacebookAPI::LogAppLaunched();
}

Routine ApplicationManager::InitializeApplication()
{
    // Subscribed before either branch below loads a scene, because OnSceneLoaded is what sets up
    // the menu or the level.
    Scenes::OnLoaded.Subscribe(this, &ApplicationManager::OnSceneLoaded);
    AdManager::Instance->Initialize();
    Logs::Debug("AUDIO INIT");
    AudioManager::Instance->Initialize();

    Logs::Debug("IS INITIAL SCENE");
    co_await TellOfLostGame();
    if (PlayerData::Instance->IsAppOpenedFirstTime()) {
        Logs::Debug("IS APP OPENED 1st TIME");
        co_await AskForTermsOfUse();
        // On a first run this waits until the terms are accepted. Later runs take the other branch
        // and start it straight away.
        MorvexTenjin::Instance->Initialize();
        co_await Wait::Seconds(0.5);
        // The first run skips the menu and goes straight into a level. The routine is awaited, so
        // the first-run flag is cleared only after the game scene has been asked for.
        co_await GameStartRoutine();
    } else {
        Logs::Debug("IS NOT OPENED 1st TIME");
        MorvexTenjin::Instance->Initialize();
        // This only starts a routine, so OnApplicationInitialized runs while the loading screen is
        // still up.
        StartMenuScene(nullptr, true);
    }
    OnApplicationInitialized();
}

Routine ApplicationManager::AskForTermsOfUse()
{
    // This canvas sorts at 65, above the loading screen at 60.
    termsOfUse = Camera::AddCanvas(Scenes::Root(), "TermsOfUse", SortingOrder::TERMS_OF_USE).Add<TermsOfUse>();
    co_await Wait::Until([this] { return termsOfUse->Accepted(); });
    // Gives the panel time to leave the screen before its node is destroyed.
    co_await Wait::Seconds(TermsOfUse::LEAVING_TIME);
    PlayerData::Instance->SetAreTermsAccepted(true);
    termsOfUse->GetNode().Destroy();
}

Routine ApplicationManager::TellOfLostGame()
{
    const auto& lost = platform::Current().preferences->LostGame();
    if (!lost) {
        co_return;
    }
    // The first scene has no dialogs of its own, and this one must be read before anything else happens.
    Scenes::Root().AddChild("DialogLayer").Add<DialogLayer>();
    DialogManager::Instance->Initialize();
    const Ref<MessageDialog> message = DialogManager::Show<MessageDialog>(
        Translation::Get(TranslationId::SAVED_GAME_DAMAGED),
        fmt::format(fmt::runtime(Translation::Get(TranslationId::SAVED_GAME_DAMAGED_DESC)), lost->string()));
    // An empty reference counts as closed, so the start-up does not hang on a dialog that is not
    // there.
    co_await Wait::Until([message] { return !message || message->IsClosed(); });
}

void ApplicationManager::OnApplicationInitialized()
{
    Logs::Debug("INIT DONE");
    Notifications::Initialize();
    // The starting values are given out once: the flag that guards them is cleared in the same
    // step.
    if (PlayerData::Instance->IsAppOpenedFirstTime()) {
        PlayerData::Instance->SetIsAppOpenedFirstTime(false);
        PlayerData::Instance->SetInitialPlayerValues();
    }
}
