#include "menu/pager/MenuScroll.h"

#include "core/dialogs/DialogManager.h"
#include "core/input/Controls.h"
#include "core/screen/TransformUtils.h"
#include "engine/scene/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/TextField.h"
#include "events/MenuEventsPanel.h"
#include "menu/pager/MenuModule.h"
#include "online/analytics/MorvexFirebase.h"

namespace {

using enum MenuModuleType;

constexpr std::array PAGE_NAMES{"ShopPage", "LivesPage", "PlayPage", "TeamPage", "RankingsPage"};
/// The share of the remaining way that the strip covers in a second.
constexpr float EAGERNESS = 8;
constexpr float ARRIVAL_DISTANCE = 0.01f;
/// In percent of the screen's width: how far a finger must go to move the strip, and a page to be left.
constexpr float THRESHOLD = 15;
/// The strip outruns the finger.
constexpr float DRAG_GAIN = 1.5f;

int PagesFromPlay(MenuModuleType type)
{
    return static_cast<int>(type) - static_cast<int>(PLAY);
}

/// Where the strip is when that page fills the screen. It moves left for the pages on the right.
float StripXOf(MenuModuleType type)
{
    return -static_cast<float>(PagesFromPlay(type)) * TransformUtils::ScreenWidth();
}

bool IsCovered()
{
    return Controls::IsInputLocked() || DialogManager::Instance->AreThereActiveDialogs() ||
           (MenuEventsPanel::Instance && MenuEventsPanel::Instance->IsVisible());
}

} // namespace

MenuModule* MenuScroll::GetModuleByType(MenuModuleType type) const
{
    // A value from outside the five pages falls back on the lives page rather than failing.
    switch (type) {
    case SHOP:
    case PLAY:
    case TEAM:
    case LEADERBOARDS: return Page(type).Get<MenuModule>();
    default: return Page(LIVES).Get<MenuModule>();
    }
}

void MenuScroll::MoveTo(MenuModuleType type, bool clicked)
{
    if (type == SHOP) {
        MorvexFirebase::LogViewItem("shop_menu");
    }
    dragging = false;
    moving = true;
    targetX = StripXOf(type);
    currentPage = type;
    onPageChosen.Raise(type, clicked);
}

void MenuScroll::MoveLeft()
{
    MoveTo(currentPage == SHOP || currentPage == PLAY ? SHOP : PLAY);
}

void MenuScroll::MoveRight()
{
    MoveTo(currentPage == PLAY || currentPage == LEADERBOARDS ? LEADERBOARDS : PLAY);
}

void MenuScroll::Build()
{
    GetNode().Stretch();
    for (int i = 0; i < MENU_MODULE_COUNT; ++i) {
        pages.at(i) = GetNode().AddChild(PAGE_NAMES.at(i));
        pages.at(i)->Stretch();
        pages.at(i)->SetLocalPosition({static_cast<float>(PagesFromPlay(MenuModuleType{i})) * Camera::CANVAS_WIDTH, 0});
    }
}

void MenuScroll::OnFirstFrame()
{
    MoveTo(PLAY);
}

void MenuScroll::Update()
{
    if (moving) {
        Glide();
    }
    const Controls& controls = *Controls::Instance;
    const bool covered = IsCovered();
    if (controls.touchUp || covered) {
        LetGo();
    } else if (controls.touchDown) {
        Grab();
    } else if (dragging) {
        FollowFinger();
    }
}

bool MenuScroll::OnDragBegin(Vec2 pressPoint, Vec2 point)
{
    const Vec2 travel = glm::abs(point - pressPoint);
    return travel.x > travel.y;
}

void MenuScroll::Glide()
{
    float x = Lerp(GetNode().Position().x, targetX, Clamp01(EAGERNESS * Time::Delta()));
    if (std::abs(x - targetX) < ARRIVAL_DISTANCE) {
        x = targetX;
        moving = false;
    }
    GetNode().SetPosition({std::clamp(x, StripXOf(LEADERBOARDS), StripXOf(SHOP)), 0});
}

void MenuScroll::Grab()
{
    // A drag in a text field selects its text.
    const Node* touched = CatcherAt(Controls::Instance->TouchWorldPosition());
    if (touched && touched->GetInParents<TextField>()) {
        return;
    }
    dragging = true;
    touchStartX = Controls::Instance->TouchWorldPosition().x;
    stripStartX = GetNode().Position().x;
    targetX = stripStartX;
}

void MenuScroll::FollowFinger()
{
    const float travel = Controls::Instance->TouchWorldPosition().x - touchStartX;
    followsFinger = TransformUtils::WidthToPercent(std::abs(travel)) > THRESHOLD;
    if (followsFinger) {
        targetX = stripStartX + DRAG_GAIN * travel;
        moving = true;
    }
}

void MenuScroll::LetGo()
{
    if (dragging) {
        CheckDists();
    }
    followsFinger = false;
}

void MenuScroll::CheckDists()
{
    if (DistanceOf(currentPage) <= THRESHOLD) {
        MoveTo(currentPage);
        return;
    }
    // The pages at the ends have one neighbour each.
    const int index = static_cast<int>(currentPage);
    const MenuModuleType left{index > 0 ? index - 1 : index + 1};
    const MenuModuleType right{index < MENU_MODULE_COUNT - 1 ? index + 1 : index - 1};
    MoveTo(DistanceOf(left) < DistanceOf(right) ? left : right);
}

float MenuScroll::DistanceOf(MenuModuleType type) const
{
    return TransformUtils::WidthToPercent(std::abs(Page(type).Position().x));
}
