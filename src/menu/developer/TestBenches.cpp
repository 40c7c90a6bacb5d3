/*
 * Flips parts of the menu on and off and supplies two loads to measure, a cloud of particle
 * systems and a long recycling list. The page and bar switches go through MenuManager::Instance
 * and do nothing while it is null, whereas the text switch walks the whole scene. The list keeps
 * its items in one vector, and a change to that vector must be followed by a Reload with the new
 * size.
 */
#include "menu/developer/TestBenches.h"

#include "core/SortingOrder.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/screen/TransformUtils.h"
#include "engine/scene/Scenes.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuBotPanel.h"
#include "menu/bars/MenuTopPanel.h"
#include "menu/pager/MenuScroll.h"

namespace {

// One flag for all texts instead of flipping each: a text created since the last toggle, or
// disabled by other code, ends up in the same state as the rest.
PerRun<bool> textsEnabled{true};

void Flip(Node& node)
{
    node.SetActive(!node.IsActiveSelf());
}

void FlipPage(MenuModuleType type)
{
    if (MenuManager::Instance) {
        Flip(MenuManager::Instance->menuScroll->Page(type));
    }
}

Color RandomColor()
{
    Random& random = Random::Effects();
    return {random.Value(), random.Value(), random.Value(), random.Value()};
}

} // namespace

void TestModules::ToggleShopModule()
{
    FlipPage(MenuModuleType::SHOP);
}

void TestModules::TogglePlayModule()
{
    FlipPage(MenuModuleType::PLAY);
}

void TestModules::ToggleLeaderboardsModule()
{
    FlipPage(MenuModuleType::LEADERBOARDS);
}

void TestModules::ToggleMenuTopPanel()
{
    if (MenuManager::Instance) {
        Flip(MenuManager::Instance->menuTopPanel->GetNode());
    }
}

void TestModules::ToggleMenuBotPanel()
{
    if (MenuManager::Instance) {
        Flip(MenuManager::Instance->menuBotPanel->GetNode());
    }
}

void TestModules::ToggleTexts()
{
    textsEnabled = !textsEnabled;
    Scenes::Root().Visit([](Node& node) {
        if (auto* text = node.Get<Text>()) {
            text->SetEnabled(textsEnabled);
        }
    });
}

void PerformanceTestScript::OnCreated()
{
    // Counts passes, not systems: the optimized run scatters two in a pass, 2000 in all, and the
    // mixed run one, 1000 in all.
    constexpr int COPIES = 1000;
    constexpr std::array BLENDS{Blend::Alpha, Blend::Additive};
    GetNode().sortingOrder = SortingOrder::OVER_DIALOGS;
    for (int i = 0; i < COPIES; ++i) {
        if (optimized) {
            Scatter(Blend::Additive, ParticlePresets::GOLD);
            Scatter(Blend::Additive, Color::White());
        } else {
            Scatter(Random::Effects().Pick(BLENDS), RandomColor());
        }
    }
}

void PerformanceTestScript::Scatter(Blend blend, Color color)
{
    Emitter emitter = ParticlePresets::Sparkles(0.5f, color);
    emitter.blend = blend;
    Node& copy = GetNode().AddChild("Particles");
    TransformUtils::SetPercentXY(copy, 100 * Random::Effects().Value(), 100 * Random::Effects().Value());
    copy.Add<ParticleSystem>(std::move(emitter));
}

void TestScrollView1::RetrieveDataAndUpdate(int count)
{
    Timeline().At(0.5, [this, count] {
        std::vector<MyListItemModel> items(count);
        std::ranges::generate(items, [] { return MyListItemModel{"Random item ", RandomColor()}; });
        // Count() is read when the half second is over, not at the request, so overlapping
        // requests append one after the other.
        AddItemsAt(Count(), items);
    });
}

void TestScrollView1::AddItemsAt(int index, const std::vector<MyListItemModel>& items)
{
    // The index may equal the size, which appends: in a list of 500, index 500 is valid and 501 is
    // not.
    data.insert(data.begin() + index, items.begin(), items.end());
    Reload(static_cast<int>(data.size()));
}

void TestScrollView1::RemoveItemsFrom(int index, int count)
{
    // The range must lie within the data: of 500 items, 10 can be removed from index 490 at the
    // latest.
    data.erase(data.begin() + index, data.begin() + index + count);
    Reload(static_cast<int>(data.size()));
}

void TestScrollView1::SetItems(std::vector<MyListItemModel> items)
{
    data = std::move(items);
    Reload(static_cast<int>(data.size()));
}

void TestScrollView1::BuildRow(Node& row, int /*kind*/)
{
    ui::Mount(row, kit::ListRow({}).Fill());
}
