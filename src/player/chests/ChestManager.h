#pragma once

#include "player/chests/ChestButton.h"
#include "player/rewards/RewardItem.h"

/// Keeps the menu's two chests in step with the player's progress, and opens them.
class ChestManager : public Component {
public:
    /// Set as soon as it is added, so that the menu built after it can ask for the buttons.
    static inline Ref<ChestManager> Instance;

    Ref<ChestButton_Level> levelChestButton;
    Ref<ChestButton_Star> starChestButton;

    /// The row of both buttons, "LevelChest" and "StarChest", which the menu places once.
    ui::Element Buttons();

    void Initialize();
    int GetLevelChestNextUnlockLevel() const;
    /// Stores the stars of a won level and flies them to the chest.
    void AddStars(int starsCount);
    /// Celebrates a level chest that has just become ready.
    void CheckLevelChestCompletion();
    /// Uses the chest up and grants its rewards.
    void ChestItemsClaimed(ChestType chestType, const RewardItems& rewards);
    void GiftItemsClaimed(const RewardItems& rewards);
    void LevelChestButtonClicked();
    void StarChestButtonClicked();

private:
    void Build() override;
    void ShowLevelChest();
    void ShowStarChest();
};
