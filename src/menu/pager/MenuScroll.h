#pragma once

#include "engine/Core.h"
#include "engine/input/EventTrigger.h"
#include "menu/pager/MenuModuleType.h"

#include <array>

class MenuModule;

/// The strip that carries the five pages side by side. It follows a finger, and settles on a page.
class MenuScroll : public DragHandler {
public:
    /// The pager is on its way to that page; the flag tells whether its tab was tapped.
    Event<MenuModuleType, bool> onPageChosen;

    /// Fills one of the five places, as `AddPage<MenuModule_Team>(MenuModuleType::TEAM)`.
    template <class T>
    T& AddPage(MenuModuleType type)
    {
        return Page(type).Add<T>();
    }

    Node& Page(MenuModuleType type) const { return *pages.at(static_cast<std::size_t>(type)); }
    MenuModule* GetModuleByType(MenuModuleType type) const;
    /// The page that is shown, or is being moved to.
    MenuModuleType CurrentPage() const { return currentPage; }
    bool IsMoving() const { return moving; }
    /// A finger has gone far enough to take the strip along.
    bool IsDraggingMenuScroll() const { return followsFinger; }

    void MoveTo(MenuModuleType type, bool clicked = false);
    void MoveLeft();
    void MoveRight();

private:
    void Build() override;
    void OnFirstFrame() override;
    void Update() override;

    // The strip moves by `Controls`. Claiming a sideways drag only keeps it from ending as a tap on a button.
    bool OnDragBegin(Vec2 pressPoint, Vec2 point) override;
    void OnDrag(Vec2 /*point*/) override {}
    void OnDragEnd() override {}

    void Glide();
    void Grab();
    void FollowFinger();
    void LetGo();
    void CheckDists();
    /// From the middle of the screen, in percent of its width.
    float DistanceOf(MenuModuleType type) const;

    std::array<Ref<Node>, MENU_MODULE_COUNT> pages;
    MenuModuleType currentPage = MenuModuleType::PLAY;
    float targetX = 0;
    float touchStartX = 0;
    float stripStartX = 0;
    bool moving = false;
    bool dragging = false;
    bool followsFinger = false;
};
