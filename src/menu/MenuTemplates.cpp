/*
 * Registers the template of the flying coins, and has each granted purchase show its outcome for
 * as long as the engine's lifetime lasts.
 */
#include "menu/MenuTemplates.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "menu/effects/FloatingCoinsAnimation.h"
#include "menu/shop/PurchaseOutcome.h"
#include "online/shop/ShopManager.h"

#include <fmt/format.h>

void RegisterMenuTemplates()
{
    Templates::Register<FloatingCoinsAnimation>(fmt::format("MenuPrefabs/{}", FloatingCoinsAnimation::TEMPLATE));
    ShopManager::OnPurchaseGranted.Subscribe(Engine::Lifetime(), ShowPurchaseOutcome);
}
