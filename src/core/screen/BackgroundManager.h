#pragma once

#include "engine/Core.h"

class SpriteRenderer;

/// The scenery behind a scene: the chapter's, sharp in the menu and blurred behind the board.
class BackgroundManager : public Component {
public:
    static constexpr int LEVELS_PER_CHAPTER = 50;

    static inline Ref<BackgroundManager> Instance;
    /// Makes the next load show the chapter that has just been finished.
    static inline PerRun<bool> recentlyUnlockedNew;

    /// Such as "bg3" or, outside the menu, "bg3_blurred". The sprites are in "backgrounds/".
    static std::string GetBackgroundNameByLevel(int level);

    void LoadBackground();
    const std::string& ShownName() const { return shownName; }
    bool IsClocksBg() const;
    bool IsHeavenTrialBG() const;
    bool IsGooBg() const;

private:
    void Build() override;
    void OnCreated() override;
    void AdjustPosition();
    bool Shows(const std::string& name) const;

    Ref<SpriteRenderer> backgroundSpriteRenderer;
    std::string shownName;
};
