/*
 * Draws one booster tile and keeps its selected state in a static flag that outlives the tile.
 * Build binds the nodes, then OnCreated fills them in and clears the flag. After that the public
 * ToggleActive decides the new state, and the private overload shows and stores it.
 */
#include "level/boosters/BoosterSelector.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/kit/Theme.h"
#include "engine/draw/Image.h"
#include "level/LevelManager.h"
#include "level/boosters/StockBadge.h"
#include "player/PlayerData.h"

namespace {

// Indexed by the value of `BoosterType`, as is the array in Flag, so a new booster needs an entry
// at the same position in both.
constexpr RewardType PICTURES[] = {RewardType::ROCKET, RewardType::BARREL, RewardType::STAR};

} // namespace

bool BoosterSelector::AnyBoostersSelected()
{
    return StartWithAdBoosters || BoosterRocketSelected || BoosterBarrelSelected || BoosterStarSelected;
}

void BoosterSelector::Build()
{
    const Sprite picture = GlobalAssets::GetRewardIcon(PICTURES[static_cast<int>(boosterType)]);
    bg = ui::Mount(GetNode(),
                   ui::Stack({
                                 ui::Stack({kit::Particles(ParticlePresets::Aura(SIZE)),
                                            kit::Particles(ParticlePresets::Sparkles(SIZE))})
                                     .Bind(activeEffects),
                                 kit::Icon(picture, 150).Alpha(LevelManager::AreBoostersLocked() ? 0.55f : 1).At(0, 10),
                                 StockBadge::Make().Bind(stock),
                                 kit::Icon("icons/tick", 96).Name("Tick").Bind(tickIcon).Pin({1, 0}, {-22, 32}),
                                 kit::Icon("icons/padlock", 96).Name("Padlock").Bind(padlock).Pin({1, 0}, {-26, 34}),
                             })
                       .Background(kit::FrameOf("tile", Tone::Blue))
                       .Size(SIZE));
}

void BoosterSelector::OnCreated()
{
    stock->SetCount(PlayerData::Instance->GetBoosterCount(boosterType));
    padlock->SetActive(LevelManager::AreBoostersLocked());
    ToggleActive(false);
}

void BoosterSelector::ToggleActive()
{
    // Deselecting has no conditions, since a set flag makes the whole expression false. With a
    // clear flag and a count of 0 the result is false too: the tile stays unselected, but the
    // sound still plays.
    ToggleActive(!Flag() && PlayerData::Instance->GetBoosterCount(boosterType) > 0 &&
                 !LevelManager::AreBoostersLocked());
    AudioManager::Instance->Play(FxType::BOOSTER_SELECTOR);
}

void BoosterSelector::ToggleActive(bool toggle)
{
    const bool locked = LevelManager::AreBoostersLocked();
    const Tone idle = locked ? Tone::Grey : Tone::Blue;
    bg->Get<Image>()->sprite = kit::FrameOf("tile", toggle ? Tone::Green : idle);
    tickIcon->SetActive(toggle);
    // Tick, padlock and badge are pinned to the same corner, so the badge gives way to the other
    // two.
    stock->SetActive(!toggle && !locked);
    activeEffects->SetActive(toggle);
    Flag() = toggle;
}

PerRun<bool>& BoosterSelector::Flag() const
{
    const std::array flags{&BoosterRocketSelected, &BoosterBarrelSelected, &BoosterStarSelected};
    return *flags[static_cast<std::size_t>(boosterType)];
}
