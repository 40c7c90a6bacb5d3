/*
 * Stacks the active buttons into four fixed slots. AddButton only mounts and remembers a button,
 * in the holder that Build makes, and the button gets its place at the next RepositionChildren.
 */
#include "menu/bars/MenuSidePanel.h"

Node& MenuSidePanel::AddButton(const ui::Element& button)
{
    return *buttons.emplace_back(ui::Mount(*holder, button));
}

void MenuSidePanel::RepositionChildren()
{
    ClearSlots();
    for (const Ref<Node>& button : buttons) {
        // A hidden button uses up no slot; a fifth visible one finds none and keeps its old
        // position.
        if (MenuSidePanelSlot* slot = FindFreeSlot(); slot && button->IsActiveSelf()) {
            slot->SetOccupied(button);
            button->SetLocalPosition(slot->position);
        }
    }
}

void MenuSidePanel::Build()
{
    // The layout leaves this node alone, and with it the places that the slots give out.
    holder = GetNode().AddChild("Slots");
    holder->SetSize(SLOT_SIZE);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // Centred on the holder: 318, 106, -106 and -318 for the four slots.
        slots.at(i).position.y = SLOT_SIZE.y * ((SLOT_COUNT - 1) / 2.0f - static_cast<float>(i));
    }
}

void MenuSidePanel::ClearSlots()
{
    for (MenuSidePanelSlot& slot : slots) {
        slot.SetOccupied(nullptr);
    }
}

MenuSidePanelSlot* MenuSidePanel::FindFreeSlot()
{
    const auto slot = std::ranges::find_if_not(slots, &MenuSidePanelSlot::IsOccupied);
    return slot == slots.end() ? nullptr : &*slot;
}
