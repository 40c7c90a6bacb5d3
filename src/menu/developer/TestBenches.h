#pragma once

#include "engine/Core.h"
#include "engine/ui/RecyclingList.h"

#include <string>
#include <vector>

/// Switches parts of the menu off and on, to see what each costs. Only the texts can be switched in other scenes.
namespace TestModules {

void ToggleShopModule();
void TogglePlayModule();
void ToggleLeaderboardsModule();
void ToggleMenuTopPanel();
void ToggleMenuBotPanel();
void ToggleTexts();

} // namespace TestModules

/// Places for experiments, with none under way.
struct TestAdSuite : Component {
    void Test() {}
    void ShowVideo() {}
    void ShowRewardedVideo() {}
};
struct TestCompression : Component {};

/// Scatters a thousand particle systems over the screen, of kinds that share a draw call or of kinds that do not.
class PerformanceTestScript : public Component {
public:
    explicit PerformanceTestScript(bool optimized) : optimized(optimized) {}

private:
    void OnCreated() override;
    void Scatter(Blend blend, Color color);

    bool optimized;
};

struct MyListItemModel {
    std::string title;
    Color color;
};

/// A recycling list that fills itself with random items, to measure scrolling. Its rows show nothing of them.
class TestScrollView1 : public RecyclingList {
public:
    /// The items arrive after a moment, as if from a server.
    void RetrieveDataAndUpdate(int count);
    void AddItemsAt(int index, const std::vector<MyListItemModel>& items);
    void RemoveItemsFrom(int index, int count);
    void SetItems(std::vector<MyListItemModel> items);

private:
    void OnFirstFrame() override { RetrieveDataAndUpdate(500); }
    float RowHeight(int /*index*/) const override { return 140; }
    void BuildRow(Node& row, int kind) override;
    void BindRow(Node& /*row*/, int /*index*/) override {}

    std::vector<MyListItemModel> data;
};
