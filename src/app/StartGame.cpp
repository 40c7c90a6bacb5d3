/*
 * Fills the engine's registries with templates and scene builders, then loads the first scene.
 * Loading comes last, so every name and template is known before any scene is built.
 */
#include "app/StartGame.h"

#include "app/SceneAssembly.h"
#include "board/BoardTemplates.h"
#include "core/app/ApplicationManager.h"
#include "engine/scene/Scenes.h"
#include "events/EventsTemplates.h"
#include "level/LevelTemplates.h"
#include "menu/MenuTemplates.h"
#include "social/SocialTemplates.h"

void StartGame()
{
    RegisterBoardTemplates();
    RegisterLevelTemplates();
    RegisterMenuTemplates();
    RegisterEventsTemplates();
    RegisterSocialTemplates();

    Scenes::Register(ApplicationManager::BOOT_SCENE_NAME, BuildBootScene);
    Scenes::Register(ApplicationManager::INITIAL_SCENE_NAME, BuildInitialScene);
    Scenes::Register(ApplicationManager::MENU_SCENE_NAME, BuildMenuScene);
    Scenes::Register(ApplicationManager::GAME_SCENE_NAME, BuildGameScene);
    Scenes::Load(ApplicationManager::BOOT_SCENE_NAME);
}
