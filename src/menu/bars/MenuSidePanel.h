#pragma once

#include "engine/Core.h"
#include "engine/ui/Element.h"

#include <array>
#include <vector>

/// A fixed place in a side panel.
class MenuSidePanelSlot {
public:
    bool IsOccupied() const { return button && button->IsActiveSelf(); }
    void SetOccupied(Node* newButton) { button = newButton; }

    Vec2 position;

private:
    Ref<Node> button;
};

/// A column at the side of the play page, which the events' buttons fill from the top without gaps.
class MenuSidePanel : public Component {
public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr Vec2 SLOT_SIZE{200, 212};

    /// Buttons that are added earlier take the higher slots.
    Node& AddButton(const ui::Element& button);
    /// Call it after switching a button on or off.
    void RepositionChildren();

private:
    void Build() override;
    void ClearSlots();
    MenuSidePanelSlot* FindFreeSlot();

    std::array<MenuSidePanelSlot, SLOT_COUNT> slots;
    std::vector<Ref<Node>> buttons;
    Ref<Node> holder;
};
