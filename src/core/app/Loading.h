#pragma once

#include "engine/Core.h"
#include "engine/ui/Element.h"

/// Covers every scene switch and stops all taps meanwhile. Its node is a canvas.
class Loading : public Component {
public:
    static inline Ref<Loading> Instance;

    /// Puts on the look of the game's start.
    void Initialize();
    /// A first load appears, and later disappears, at once.
    void Show(bool isFirstLoad);
    void Hide();
    /// From `Show` until the end of `Hide`.
    bool IsShown() const { return GetNode().IsActive(); }
    /// Runs `action` when the screen next covers everything, while the old scene is still there.
    /// The last queued runs first, and one that throws is tried again the next time.
    void PerformOnShow(Action action) { performOnShow.push_back(std::move(action)); }

private:
    void Build() override;
    void OnCreated() override;
    void FadeTo(float alpha, Action onComplete);
    void PopLabel();
    void OnShown();
    void OnHidden();

    Ref<Node> normalLoadingPanel;
    Ref<Node> initialLoadingPanel;
    Ref<Node> loadingText;
    Tween fade;
    bool firstLoad = false;
    std::vector<Action> performOnShow;
};
