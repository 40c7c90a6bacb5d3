/*
 * Plays a coin that pops up near a point, flies to the top bar and adds one coin to the player on
 * landing. Initialize resets the pooled object and schedules everything on one timeline, which
 * calls Land at 1.7 seconds and returns the object to the pool at 2.
 */
#include "social/lives/SingleCoinAnimation.h"

#include "core/SortingOrder.h"
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "engine/scene/Camera.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuTopPanel.h"
#include "player/PlayerData.h"

namespace {

/// In world units.
constexpr float SCATTER = 0.6f;
constexpr float TEXT_RISE = 0.5f;
// Must outlast the landing at 1.7 plus the 0.2 seconds in which the coin shrinks.
constexpr double LIFETIME = 2;

} // namespace

void SingleCoinAnimation::Initialize(Vec2 startPos)
{
    Random& random = Random::Effects();
    Node& count = countText->GetNode();
    GetNode().SetPosition(startPos);
    // The rise of the text lasts 3 seconds but the object is despawned after 2, so a reused one
    // may still have that tween.
    KillTweens(&count);
    count.SetLocalPosition({});
    countText->SetAlpha(0);
    coinSystem->SetScale(0);
    coinSystem->SetPosition(startPos + Vec2(random.Range(-SCATTER, SCATTER), random.Range(-SCATTER, SCATTER)));
    AudioManager::Instance->Play(FxType::UI_MAGIC_SHIMMER);

    const Vec2 hook = MenuManager::Instance->menuTopPanel->coinAnimationHook->Position();
    // The rise is in world units and the move is local, hence the division: at a canvas scale of
    // 0.01, 0.5 becomes 50.
    Animate(count).LocalMoveY(TEXT_RISE / Camera::CanvasScale(), 3);
    Timeline()
        .At(0, Animate(countText).Fade(1, 0.4))
        .At(0, Animate(coinSystem).Scale(1, 0.3))
        .At(0.7, Animate(coinSystem).Move(hook, 1).Eased(GlobalAssets::easeCoinMove))
        .At(1, Animate(countText).Fade(0, 0.5))
        .At(1.7, [this] { Land(); })
        .At(LIFETIME, [this] { Despawn(); });
}

void SingleCoinAnimation::Build()
{
    poolCount = 2;
    GetNode().sortingOrder = SortingOrder::OVER_DIALOGS;
    const ui::Element sparkles = kit::Particles(ParticlePresets::SparkleTrail(96));
    // The sparkles are a child of the coin and so move and scale with it; the "+1" is mounted
    // apart and stays near the start.
    ui::Mount(GetNode(), kit::Icon(GlobalAssets::UI_COINS, 96).Add(sparkles).Bind(coinSystem));
    ui::Mount(GetNode(), kit::Title("+1").FontSize(84).Bind(countText));
}

void SingleCoinAnimation::Land()
{
    MenuManager& menu = *MenuManager::Instance;
    Animate(coinSystem).Scale(0, 0.2);
    Timeline().Then(Animate(menu.coinsButton).Scale(0.95f, 0.1)).Then(Animate(menu.coinsButton).Scale(1, 0.05));
    menu.menuTopPanel->coinParticles->Play();
    PlayerData::Instance->AddCoins(1);
    AudioManager::Instance->Play(FxType::UI_COIN);
}
