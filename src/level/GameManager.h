#pragma once

#include "core/UpdateOrder.h"
#include "core/types/QuestType.h"
#include "engine/Core.h"

class LevelCompletedDialog;
class LevelIntroDialog;
class LogoDialog;
class MovesTextAnimation;
class ScorePanel;
class Text;
class VictoryAnimationDialog;
struct LevelData;
struct LevelEndedData;

namespace Backend::DataStructures {
struct LevelScoreDataList;
}

enum class GameFinishState { OUT_OF_MOVES, LOSS, WIN_OBJECTIVES_COMPLETED, WIN_BOOSTERS_COMPLETED, SEQUENCE_FINISHED };

/// Runs one level, from its intro through the player's moves to the win or the loss. Its node covers the screen.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// The timed powers that were running when the player set off for this attempt.
    static inline PerRun<bool> CookiePowerActive;
    static inline PerRun<bool> BoltPowerActive;

    Ref<Node> movesPanel;
    Ref<Text> movesText;
    /// Empty until the backend has answered.
    std::shared_ptr<const Backend::DataStructures::LevelScoreDataList> levelHighscores;

    /// The level must outlive the scene.
    void Initialize(LevelData& level);
    void Restart();
    /// Starts the intro, and after it the tutorials, boosters and timed powers.
    void OnGameReady(bool restart);

    int AvailableMoves() const { return availableMoves; }
    void SetAvailableMoves(int moves);
    int TotalMovesUsed() const { return attempt.totalMovesUsed; }
    /// Whether a tap on the board would be played now.
    bool AcceptsMoves() const;
    /// The same, dialogs aside: the level is being played and nothing is under way on the board.
    bool IsBoardAtRest() const;
    /// The level is over, or waits for the player to buy more moves.
    bool GameFinished() const { return attempt.gameFinished; }
    /// The life has been taken, and nothing that still happens on the board can win the level.
    bool IsLost() const { return attempt.lost; }
    GameFinishState FinishState() const { return attempt.gameFinishState; }
    /// Takes effect once the board has settled. A win is never replaced by a loss, and no stage of it is repeated.
    void SetGameFinishState(GameFinishState state);
    /// Everything has been collected, so whatever dialog could still cost coins or a life must go.
    void OnObjectivesMet();

    /// How often the moves have run out in this attempt.
    int OutOfMovesCounter() const { return attempt.outOfMovesCounter; }
    /// The rockets that come with the moves on offer.
    int ContinueRockets() const;
    void OutOfMovesContinuePassed();
    void OutOfMovesSpinWheelPassed(int movesToAdd);
    void AdContinuePassed();
    void OutOfMovesExitClicked() { SetGameFinishState(GameFinishState::LOSS); }
    void ShuffleImpossibleEndGame() { SetGameFinishState(GameFinishState::LOSS); }
    /// Records the won level behind the loading screen, and leaves for the menu.
    void LevelCompletedDialogFinished(const std::shared_ptr<LevelEndedData>& result);

    int Score() const { return score; }
    void SetScore(int value);
    /// Refused once the level is finished.
    void AddScore(int amount);
    int GetAchievedStarsCount() const;
    float GetCurrentProgress() const;
    /// Counts towards today's challenge, if that is of this type, with an icon that starts at `position`.
    void UpdateDailyChallengeObjective(QuestType type, int count, Vec2 position, bool sound = true);

private:
    /// What a restart forgets.
    struct Attempt {
        int totalMovesUsed = 0;
        int outOfMovesCounter = 0;
        GameFinishState gameFinishState = GameFinishState::OUT_OF_MOVES;
        bool gameFinished = false;
        bool waitingForGameBoardToFinish = false;
        bool activateBoostersInterruptedBySkip = false;
        bool winPresented = false;
        /// The win has been saved, and the attempts counted.
        bool winSecured = false;
        bool firstTry = false;
        bool lost = false;
    };

    struct Quest {
        QuestType type;
        int achievedCount;
        int requiredCount;
    };

    void Build() override;
    void OnCreated() override;
    void Update() override;
    int UpdateOrder() const override { return UpdateOrder::GAME_MANAGER; }

    static bool CanSkip();
    void RequestHighscores();
    void CheckBoardClick();
    void DecreaseMoves();
    void GameBoardInputUnlocked();
    void EndGame();
    void OfferMoreMoves();
    void ContinueWith(int moves);

    void ScheduleIntro(bool tutorialFollows, bool addingBoosters);
    void ScheduleLevelTutorials();
    void ScheduleNewPowerTutorial();
    void ChooseTimedPowers(bool tutorialDue);
    void ScheduleBoosters();
    void ScheduleStartWithoutBoosters();
    Routine SpawnTimedPowers();
    void SkipIntro();

    void SecureWin();
    void UpdateWinRecord();
    void Win();
    void ShowLogoAnimation();
    void AddScoresForBoostersAndMoves();
    void ActivateBoostersSequence();
    void ShowLevelCompletedSequence(bool immediate);
    void ShowLevelCompletedDialog();
    void SkipEndSequence();
    void SkipLogo();
    void SkipBoosters();
    void SkipVictory();
    void Lose();
    void GenerateLevelEndedData(bool completed) const;

    void LoadQuest();
    void ReportWinToQuest();
    Routine SaveQuestProgress();
    void SpawnGameQuestIcon(Vec2 position, int count) const;

    LevelData* levelData = nullptr;
    Attempt attempt;
    int availableMoves = 0;
    int score = 0;
    int maxScore = 1;
    /// Empty unless there is a challenge to make progress in.
    std::optional<Quest> quest;
    RoutineHandle questSave;
    bool spawningTimedBoosters = false;
    bool spawnTimedBoostersFromAd = false;

    Sequence startSequence;
    Sequence finishSequence;
    Sequence logoSequence;
    Sequence boostersSequence;
    Sequence completedSequence;
    Ref<LevelIntroDialog> levelIntroDialog;
    Ref<LogoDialog> logoDialog;
    Ref<VictoryAnimationDialog> victoryAnimationDialog;
    Ref<LevelCompletedDialog> levelCompletedDialog;
    Ref<MovesTextAnimation> movesTextAnimation;
    Ref<ScorePanel> scorePanel;
    Ref<Node> tapToSkipText;
};
