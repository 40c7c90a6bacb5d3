#pragma once

#include "menu/pager/MenuModule.h"

class ExtraLifeEntry;
class ScrollView;

/// The lives page, where the lives that team mates have sent are collected one at a time.
class MenuModule_Lives : public MenuModule {
public:
    MenuModule_Lives() : MenuModule(MenuModuleType::LIVES) {}

    /// Makes the rows anew from the stored help rewards.
    void LoadEntries();
    void OnClaimLifeClicked(ExtraLifeEntry& entry);

private:
    ui::Element Layout() override;
    void OnFirstFrame() override;
    void AddLife(ExtraLifeEntry& entry);
    void ShowCount();

    Ref<ScrollView> scroll;
    Ref<Node> content;
    Ref<Node> noLivesWrapper;
    /// Without those that have been claimed and are fading.
    std::vector<Ref<ExtraLifeEntry>> entries;
};
