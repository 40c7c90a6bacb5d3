/*
 * Picks the picture behind a scene from the current level or the heaven trial, then places and
 * scales it. LoadBackground settles the name, swaps the sprite if that name differs from the last
 * one, and has AdjustPosition lay it out. The layout reads shownName through the three background
 * checks, so the name must be stored first. Build has to add the renderer before a load.
 */
#include "core/screen/BackgroundManager.h"

#include "core/SortingOrder.h"
#include "core/app/ApplicationManager.h"
#include "core/screen/Scalers.h"
#include "core/screen/TransformUtils.h"
#include "core/util/RegisterInstance.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "level/LevelManager.h"
#include "player/PlayerData.h"

namespace {

constexpr int LAST_CHAPTER = 12;
constexpr const char* HEAVEN_TRIAL_BG = "bg_heaventrial";
constexpr const char* BLURRED = "_blurred";

constexpr PerAspectRatio USUAL_HEIGHTS{55, 60, 70, 62, 62, 50};
constexpr PerAspectRatio LOWERED_HEIGHTS{36.5f, 42, 40, 38, 39, 50};

std::string ForThisScene(const std::string& name)
{
    return ApplicationManager::IsMenuScene() ? name : name + BLURRED;
}

} // namespace

std::string BackgroundManager::GetBackgroundNameByLevel(int level)
{
    // Levels 1 to 50 give chapter 1 and level 51 gives 2; level 601 would give 13 and is held at
    // 12. A level below 1 gets the last chapter too.
    const int chapter = level < 1 ? LAST_CHAPTER : std::min((level - 1) / LEVELS_PER_CHAPTER + 1, LAST_CHAPTER);
    return ForThisScene("bg" + std::to_string(chapter));
}

void BackgroundManager::LoadBackground()
{
    int level = LevelManager::Instance->GetCurrentLevelNumber();
    // The exchange stands first so that the flag is spent even in the first chapter. With it set,
    // level 51 counts as 50 and shows chapter 1 once more.
    if (std::exchange(*recentlyUnlockedNew, false) && level > LEVELS_PER_CHAPTER) {
        --level;
    }
    const std::string name =
        PlayerData::Instance->IsInHeavenTrial() ? ForThisScene(HEAVEN_TRIAL_BG) : GetBackgroundNameByLevel(level);
    if (name != shownName) {
        shownName = name;
        backgroundSpriteRenderer->sprite = Sprite("backgrounds/" + name);
    }
    AdjustPosition();
}

bool BackgroundManager::IsClocksBg() const
{
    return Shows("bg6");
}

bool BackgroundManager::IsHeavenTrialBG() const
{
    return Shows(HEAVEN_TRIAL_BG);
}

bool BackgroundManager::IsGooBg() const
{
    return Shows("bg8");
}

void BackgroundManager::Build()
{
    GetNode().sortingOrder = SortingOrder::BACKGROUND;
    backgroundSpriteRenderer = GetNode().Add<SpriteRenderer>();
}

void BackgroundManager::OnCreated()
{
    RegisterInstance(this);
}

void BackgroundManager::AdjustPosition()
{
    const bool lowered = IsClocksBg() || IsGooBg() || IsHeavenTrialBG();
    const float height = ApplicationManager::IsGameScene() ? 50 : (lowered ? LOWERED_HEIGHTS : USUAL_HEIGHTS).Current();
    TransformUtils::SetPercentXY(GetNode(), 50, height);

    if (backgroundSpriteRenderer->sprite) {
        const Vec2 natural = backgroundSpriteRenderer->NaturalSize();
        // Moving the picture off centre would bare one edge by that distance, so it grows by twice
        // as much: at 60 percent height it has to cover 120 percent of the screen's height.
        const Vec2 toCover = Camera::WorldSize() + 2.0f * glm::abs(GetNode().Position());
        GetNode().SetScale(CoverSize(natural, toCover) / natural);
    }
}

bool BackgroundManager::Shows(const std::string& name) const
{
    return shownName == name || shownName == name + BLURRED;
}
