#pragma once

#include "engine/Core.h"
#include "engine/ui/Element.h"

#include <memory>

class MenuBotPanel;
class MenuLevelButton;
class MenuModule_Leaderboards;
class MenuModule_Lives;
class MenuModule_Play;
class MenuModule_Shop;
class MenuModule_Team;
class MenuScroll;
class MenuTopPanel;
struct LevelEndedData;

/// The menu's conductor: it builds the pager and the bars on its canvas, celebrates a won level and starts the
/// pop-ups. It must be added after the `ChestManager`.
class MenuManager : public Component {
public:
    static constexpr const char* MEDAL_TEMPLATE = "MedalIconMove";

    /// Set as soon as it is added, so that the parts built after it can find their places.
    static inline Ref<MenuManager> Instance;
    static inline PerRun<bool> IsLimitedOfferDialogPending;

    Ref<MenuScroll> menuScroll;
    Ref<MenuTopPanel> menuTopPanel;
    Ref<MenuBotPanel> menuBotPanel;
    Ref<MenuLevelButton> levelButton;
    Ref<MenuModule_Shop> menuModule_Shop;
    Ref<MenuModule_Lives> menuModule_Lives;
    Ref<MenuModule_Play> menuModule_Play;
    Ref<MenuModule_Team> menuModule_Team;
    Ref<MenuModule_Leaderboards> menuModule_Leaderboards;
    /// The top bar's two counters, and the number on its heart.
    Ref<Node> coinsButton;
    Ref<Node> livesButton;
    Ref<Text> livesText;
    /// The badge on the lives tab, which starts switched off.
    Ref<Node> extraLivesCountWrapper;
    Ref<Text> extraLivesCount;
    /// Stops all taps while a level is being started.
    Ref<Node> gameStartInputBlockPanel;

    /// Granted coins wait here, and fly to the top bar once the last dialog has closed.
    bool coinsAnimationPending = false;
    int coinsAnimationCount = 0;

    /// Adds to the waiting coins. Does nothing outside the menu.
    static void QueueCoinsAnimation(int coins);
    /// Granted coins that are still to fly in. The top bar leaves them out until they land, so that it counts up
    /// from the balance before them.
    int CoinsStillToFly() const { return coinsAnimationPending ? coinsAnimationCount : 0; }

    /// Takes the result of the level just won, or none. Input is unlocked once there is nothing left to celebrate.
    void OnMenuReady(const std::shared_ptr<LevelEndedData>& levelEndedData);
    bool IsLevelFinishedSequenceActive() const { return isLevelFinishedSequenceActive; }
    void SetLevelFinishedSequenceActive(bool active) { isLevelFinishedSequenceActive = active; }
    void OnRewardDialogClosed() {}
    /// Pays the bonus for the first Facebook login.
    void AddFacebook300Coins();
    void ShowDownloadNewUpdateDialog();

private:
    void Build() override;
    void OnCreated() override;
    void OnFirstFrame() override;

    void PlayLevelFinishedSequence();
    /// Returns how much longer the level button has to wait.
    double AwardMedal(const Sequence& sequence, double levelButtonTime);
    void AnimateLevelButton();
    void EndLevelFinishedSequence();
    Routine AskForiOSPermission();
    void OnDialogClosed();
    void OnBackgroundClicked();

    bool isLevelFinishedSequenceActive = false;
};
