#pragma once

#include "core/dialogs/DialogManager.h"
#include "support/Driver.h"
#include "support/Save.h"
#include "support/board/TextBoard.h"

struct GameOptions {
    platform::Size size{1080, 1920};
    platform::Profile profile = platform::Profile::Android;
    bool developer = false;
    /// Local time at the first start: noon on a Wednesday.
    platform::DateTime date{2024, 6, 12, 12, 0, 0};
    std::uint64_t seed = 1;
    bool draws = false;
    /// Leaves open whatever the menu announces on arrival.
    bool keepsPopUps = false;
    /// When false, no frame has been played when the constructor returns.
    bool boots = true;
    /// By default a temporary one. To go on from what a home holds, start from `Save::Fresh` and without `boots`.
    std::filesystem::path home;
    std::string backendUrl;
    std::filesystem::path caFile;
    /// Sets up each new host further, after the date and the save.
    std::function<void(platform::HeadlessHost&)> prepare;
};

/// The real game, started from a save. It returns with the menu at rest or, from a fresh save, at the terms of use.
class Game : public Driver {
public:
    explicit Game(const Save& save = {}, const GameOptions& options = {});

    /// Plays until that scene is uncovered and takes input.
    void UntilMenu();
    void UntilGameScene();
    /// Closes the current dialog and all that wait, without their animations.
    void DismissDialogs();

    /// The current dialog, if it is of that class.
    template <class T = BaseDialog>
    T* Dialog() const
    {
        return DialogManager::Instance ? dynamic_cast<T*>(DialogManager::Instance->CurrentDialog()) : nullptr;
    }

    /// Plays until such a dialog has finished its entry.
    template <class T>
    T& UntilDialog(double limit = 30)
    {
        Until([this] { return Dialog<T>() && Dialog<T>()->IsAtRest(); }, limit);
        return *Dialog<T>();
    }

    void UntilNoDialog(double limit = 30);

    /// Has this drawing played in place of the level that the player is on, until the game is restarted.
    void DraftLevel(const Drawing& rows, const DrawnLevelOptions& options = {});
    /// From the menu, through the prepare dialog and any tutorials, until the board takes a move.
    void StartLevel();
    void UntilPlayable();
    void TapTile(int x, int y);
    /// A button of the level's bottom row: "Pause", or a power by the name of its type.
    void TapBar(std::string_view name);
    /// Waits for the board, and taps its largest group or else a combo.
    void MakeMove();
    /// Leaves one move, makes it, and plays until more are offered.
    void SpendAllMoves();
    /// Reports everything that the objectives still want.
    void CollectObjectives();
    /// Collects the objectives, and plays until the completed dialog can be continued.
    void WinLevel();
    /// The same, and on to the menu.
    void WinLevelAndLeave();
    /// Gives up when out of moves, and plays until the failed dialog is at rest.
    void LoseLevel();

    /// Shows a dialog as its owner would, and plays its entry.
    template <class T, class... Args>
    T& Open(Args&&... args)
    {
        DialogManager::Show<T>(std::forward<Args>(args)...);
        return UntilDialog<T>();
    }
};
