/*
 * Shows won coins flying to the top bar, whose count is first wound back and then raised as they
 * land. Play spawns a pooled instance, OnSpawned hides what the last flight left, and Initialize
 * schedules the whole flight on one sequence. That sequence ends in Finish, which refreshes the
 * bar and returns the instance to the pool. The coin nodes are built once, enough for the larger
 * flock, and a small sum leaves half of them hidden.
 */
#include "menu/effects/FloatingCoinsAnimation.h"

#include "core/assets/Curves.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/pools/MenuPool.h"
#include "core/screen/TransformUtils.h"
#include "engine/scene/Camera.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuTopPanel.h"
#include "player/PlayerData.h"

namespace {

struct Flock {
    int coins;
    /// Seconds from one coin to the next.
    double gap;
};

constexpr Flock SMALL_FLOCK{10, 0.125};
constexpr Flock LARGE_FLOCK{20, 0.095};
constexpr int LARGE_SUM = 200;
constexpr int MAX_SHOWN_TOTAL = 999999;
/// In world units.
constexpr float SCATTER = 0.4f;
constexpr float LABEL_RISE = 1;
constexpr double HOVER_TIME = 1;
constexpr double FLIGHT_TIME = 1;

MenuTopPanel& TopPanel()
{
    return *MenuManager::Instance->menuTopPanel;
}

} // namespace

void FloatingCoinsAnimation::Play(int coinsToAdd)
{
    if (MenuManager::Instance && coinsToAdd > 0) {
        MenuPool::Instance->Spawn<FloatingCoinsAnimation>(TEMPLATE)->Initialize(coinsToAdd);
    }
}

void FloatingCoinsAnimation::Build()
{
    poolCount = 1;
    for (int i = 0; i < LARGE_FLOCK.coins; ++i) {
        const ui::Element coin = kit::Icon("icons/coin", 120).Behind(kit::Particles(ParticlePresets::SparkleTrail(70)));
        coins.emplace_back(ui::Mount(GetNode(), coin));
    }
    ui::Mount(GetNode(), kit::Title("").Name("CoinsWon").Size(700, 160).Bind(countText));
}

void FloatingCoinsAnimation::OnCreated()
{
    DialogManager::OnShowRequested.Subscribe(this, &FloatingCoinsAnimation::Cancel);
}

void FloatingCoinsAnimation::OnSpawned()
{
    TransformUtils::SetPercentXY(GetNode(), 50, 40);
    countText->SetAlpha(0);
    countText->GetNode().SetLocalPosition({});
    Random& random = Random::Effects();
    for (const Ref<Node>& coin : coins) {
        const Vec2 offset{random.Range(-SCATTER, SCATTER), random.Range(-SCATTER, SCATTER)};
        // The shrinking begun by Land is not part of the sequence and outlasts it by 0.2 s, so on
        // a quick reuse it could still be changing the scale that is reset here.
        KillTweens(coin);
        coin->SetScale(0);
        coin->SetLocalPosition(offset / Camera::CanvasScale());
    }
}

void FloatingCoinsAnimation::Initialize(int coinsToAdd)
{
    const Flock flock = coinsToAdd < LARGE_SUM ? SMALL_FLOCK : LARGE_FLOCK;
    // The coins are already in the player's total, so they are taken off again. With 1250 held and
    // 250 won, the count starts at 1000 and the step is 250 / 20 = 12. The last coin shows 1000 +
    // 19 * 12 = 1228, and Finish makes up the rest. A sum of 7 has a step of 0, so the count waits
    // for Finish.
    const int start = std::clamp(PlayerData::Instance->GetCoins() - coinsToAdd, 0, MAX_SHOWN_TOTAL);
    const int step = coinsToAdd / flock.coins;
    const Vec2 hook = TopPanel().coinAnimationHook->Position();
    AudioManager::Instance->Play(FxType::UI_MAGIC_SHIMMER);
    TopPanel().SetCoinsCount(start);
    countText->SetText("+" + std::to_string(coinsToAdd));

    coinsSequence = Timeline()
                        .At(0, Animate(countText).LocalMoveY(LABEL_RISE / Camera::CanvasScale(), 3))
                        .At(0, Animate(countText).Fade(1, 0.4))
                        .At(2.5, Animate(countText).Fade(0, 0.5))
                        .OnComplete([this] { Finish(); });
    for (int i = 0; i < flock.coins; ++i) {
        const double appears = i * flock.gap;
        // The tenth coin of a small flock appears at 1.125 s and lands at 3.125 s; the twentieth
        // of a large one lands at 3.805 s.
        const double lands = appears + HOVER_TIME + FLIGHT_TIME;
        const Animator coin = Animate(coins.at(i));
        coinsSequence.At(appears, coin.Scale(1.0f, 0.3))
            .At(appears + HOVER_TIME, coin.Move(hook, FLIGHT_TIME).Eased(GlobalAssets::easeCoinMove))
            .At(lands, [this, i, total = start + i * step] { Land(*coins.at(i), total); });
    }
}

void FloatingCoinsAnimation::Land(Node& coin, int shownTotal)
{
    Animate(coin).Scale(0.0f, 0.2);
    TopPanel().coinParticles->Play();
    TopPanel().SetCoinsCount(shownTotal);
    const Animator button = Animate(TopPanel().coinsButton);
    // A bounce takes 0.15 s and coins land faster than that, but the scales are absolute, so
    // overlapping bounces do not add up.
    Timeline().Then(button.Scale(0.95f, 0.1)).Then(button.Scale(1.0f, 0.05));
    AudioManager::Instance->Play(FxType::UI_COIN);
}

void FloatingCoinsAnimation::Finish()
{
    TopPanel().OnCoinsChanged();
    Despawn();
}

void FloatingCoinsAnimation::Cancel()
{
    // Completed rather than killed, so that Finish still runs: otherwise the bar would keep a
    // partial count and the pool would lack this instance.
    coinsSequence.Complete(true);
}
