/*
 * Builds the title screen and the managers that live as long as the application. The splash hangs
 * from the scene root and goes with the scene, while the managers hang from a node that is kept
 * across scene changes. Menu and game code can therefore reach them through their Instance
 * references.
 */
#include "app/DeveloperKeys.h"
#include "app/SceneAssembly.h"
#include "core/SortingOrder.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/app/Splash.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/screen/ScreenUtils.h"
#include "core/text/Translation.h"
#include "engine/scene/Camera.h"
#include "level/LevelManager.h"
#include "menu/developer/MorvexDeveloperTools.h"
#include "online/OnlineServices.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

void BuildInitialScene(Node& root)
{
    // Set before anything is mounted, so the splash is already created in this language.
    Translation::SetCurrentLanguage(MorvexTranslation::Language::ENGLISH);
    ui::Mount(Camera::AddCanvas(root, "Title", SortingOrder::MENU), Splash());

    Node& lasting = root.AddChild("Application");
    lasting.KeepAcrossScenes();
    lasting.AddChild("ScreenUtils").Add<ScreenUtils>();
    lasting.AddChild("AudioManager").Add<AudioManager>();
    AddOnlineServices(lasting);
    lasting.AddChild("LevelManager").Add<LevelManager>();
    lasting.AddChild("TimeManager").Add<TimeManager>();
    lasting.AddChild("PlayerData").Add<PlayerData>();
    lasting.AddChild("DialogManager").Add<DialogManager>();
    // Under the lasting node, so the loading canvas is still there while one scene replaces
    // another.
    Camera::AddCanvas(lasting, "Loading", SortingOrder::LOADING).Add<Loading>();
    lasting.AddChild("ApplicationManager").Add<ApplicationManager>();
    lasting.AddChild("DeveloperKeys").Add<DeveloperKeys>();
    // Tested once, here: a later change of the debug mode neither adds nor removes the panel.
    if (MorvexDeveloperTools::DebugMode()) {
        Camera::AddCanvas(lasting, "DeveloperPanel", SortingOrder::TOAST).Add<MorvexDeveloperTools>();
    }
}
