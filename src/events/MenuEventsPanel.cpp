/*
 * Builds a sliding list of event entries and keeps each entry's time, colour, lock and visibility
 * in step with the player's data. Build binds the node references, OnCreated then hooks them to
 * countdowns and state events, and OnFirstFrame fills in the starting state, so the three depend
 * on running in that order. After that, a state event leads to one handler, which rewrites its
 * entry from PlayerData. Toggle moves the whole list in and out, with isVisible recording which
 * way it last went.
 */
#include "events/MenuEventsPanel.h"

#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/screen/TransformUtils.h"
#include "core/util/RegisterInstance.h"
#include "engine/scene/Camera.h"
#include "engine/ui/ScrollView.h"
#include "events/MenuEventManager.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "events/panel/EventPanelItem.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuLevelButton.h"
#include "menu/shop/MenuModule_Shop.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

#include <fmt/format.h>

namespace {

using enum MenuEventsPanelButtonColor;

// The alpha that the background fades to while the panel is open. It is built with alpha 0 and
// goes back to 0 on closing.
constexpr float DIMMED = 0.85f;
constexpr double DIMMING_TIME = 0.35;
// The day count from which the days already collected are subtracted to get the waiting time of
// the weekly gift.
constexpr int WEEKLY_GIFT_DAYS = 6;

// The panel rests at 50, 50 when open, so an x of -50 puts it a full 100 percent further left at
// the same height. Build starts it here and closing returns it here.
Vec2 HidingPlace()
{
    return TransformUtils::PercentToXY(-50, 50);
}

// Names the button and sets its width in one place, so that the entries line up and callers supply
// just a text and a tap handler. The finished button goes into the EventPanelItem, which is what a
// Bind on the result finds.
ui::Element Entry(const char* name, const EventPanelItem::Look& look, const ui::Element& face)
{
    const ui::Element control = ui::Stack().With<MenuEventsPanelButton>(face.Name("Button").Width(250));
    return ui::Stack().Name(name).FillWidth().With<EventPanelItem>(look, control);
}

ui::Element VideoButton(const char* text)
{
    return kit::SmallButton(text).Behind(kit::Icon("icons/video", 60)).Padding({26, 0, 22, 14});
}

/// An offer that a video pays for, and that then takes time to come back.
void ShowFreeItem(EventPanelItem& entry, bool ready, bool unlocked)
{
    // The countdown is of use only while the item is on its way back, so a ready item hides it.
    entry.ShowTime(!ready);
    entry.button->SetColor(ready ? PURPLE : GREY);
    entry.SetLocked(!unlocked);
    if (!unlocked) {
        // Being unlocked and being ready are separate: an item can be ready while the player's
        // level is still too low. Clearing the particles last keeps such an entry from drawing
        // attention.
        entry.button->HideParticles();
    }
}

} // namespace

MenuEventsPanel::MenuEventsPanel(Ref<MenuEventManager> hub) : hub(hub) {}

// Can be called in the middle of a slide: the new tweens start from wherever the old ones left the
// nodes. Opening and closing both play the sound.
void MenuEventsPanel::Toggle(bool toggle)
{
    isVisible = toggle;
    AudioManager::Instance->Play(FxType::INGAME_SHOP_2);
    // An earlier slide out must end here. Left running, it would pull against the new slide, and
    // its completion would deactivate a panel that has just been opened.
    KillTweens(moveWrapper);
    KillTweens(exitButton);
    KillTweens(background);
    // The background covers the whole screen even at alpha 0, so taps have to be let through to
    // the menu while the panel is closed.
    GetNode().catchesTaps = toggle;
    Animate(background).Fade(toggle ? DIMMED : 0, DIMMING_TIME);
    Animate(exitButton).Scale(toggle ? 1.0f : 0.0f, 0.5);
    if (toggle) {
        // OnCreated subscribes no event for changes to the special offer itself, just for its
        // countdown, so it is read again at each opening.
        UpdateSpecialOfferButton();
        // The wrapper is inactive while closed and has to be switched on before it can be seen
        // sliding in.
        moveWrapper->SetActive(true);
        Animate(moveWrapper).Move(TransformUtils::PercentToXY(50, 50), 1.2).Eased(Ease::OutExpo);
        DialogManager::Instance->HideMenuParticles();
    } else {
        // Deactivation waits for the end of the slide, or the window would vanish at once instead
        // of moving out.
        Animate(moveWrapper).Move(HidingPlace(), 1).Eased(Ease::OutExpo).OnComplete([this] {
            moveWrapper->SetActive(false);
        });
        DialogManager::Instance->ShowMenuParticles();
    }
}

void MenuEventsPanel::Build()
{
    static constexpr float ROOM_AROUND_LIST = 600;
    // The list gives up 600 units to the rest of the window and stops growing at 1560. A canvas
    // 1920 high gives 1320, while one 2400 high would give 1800 and is held to 1560.
    const float listHeight = std::min(Camera::CanvasSize().y - ROOM_AROUND_LIST, 1560.0f);
    const ui::Element entries = ui::Scroll(ui::Column(Entries()).Gap(10).FillWidth()).Height(listHeight).Bind(list);
    const ui::Element close = kit::CloseButton().At(0, 0).OnClick(this, &MenuEventsPanel::Close);
    // The close button starts at scale 0 and is grown by Toggle, apart from the slide of the
    // window that holds it.
    const ui::Element window =
        kit::Window("Events", {entries, SocialButtons()})
            .Width(1070)
            .Padding({60, 226, 60, 84})
            .Gap(18)
            .Add(ui::Stack({close}).Scale(0).Bind(exitButton).Pin(ui::Anchor::TopRight, {-70, -150}));

    // Starts fully transparent; Toggle fades it in. A tap on it closes the panel, so tapping
    // beside the window works like the close button.
    const ui::Element dimming = ui::Picture(Image::Solid()).Tint(kit::DUSK.WithAlpha(0)).Fill().Do([](Node& node) {
        node.Get<Image>()->fit = Image::Fit::Stretch;
    });
    // Mounted before the window so that it lies behind it.
    ui::Mount(GetNode(), dimming.OnClick(this, &MenuEventsPanel::Close).Bind(background));
    ui::Mount(GetNode(), ui::Stack({window}).Fill().Hidden().Bind(moveWrapper));
    // The reference is bound by the mounting above, so the position cannot be set any earlier.
    moveWrapper->SetPosition(HidingPlace());
    GetNode().catchesTaps = false;
}

// The order here is the order in the list, until Reposition moves the locked entries. Each Bind
// fills the member that the state handlers use later, so an entry added here also needs its state
// set in OnFirstFrame.
ui::Elements MenuEventsPanel::Entries()
{
    using Hub = MenuEventManager;
    // The shop module is looked up at the tap, not while the panel is being built. The other
    // entries' buttons call the hub directly.
    const auto showOffer = [] { MenuManager::Instance->menuModule_Shop->SpecialOfferButtonClicked(); };
    return {
        Entry("SpecialOffer", {"Special Offer", "A bundle of goodies, for today only!", "icons/event_special_offer"},
              kit::SmallButton("Get").OnClick(this, showOffer))
            .Bind(extraOffer),
        Entry("FreeSpin",
              {"Free Spin", "Watch a video and spin the lucky wheel!", "icons/event_free_spin",
               PlayerData::FREE_SPIN_REQUIRED_LEVEL},
              VideoButton("Spin").OnClick(hub.Get(), &Hub::SpinWheelClicked))
            .Bind(spinWheel),
        Entry("FreeBoosters",
              {"Free Boosters", "Watch a video to play with Bolt & Cookie!", "icons/timed_boosters",
               PlayerData::FREE_TIMED_BOOSTERS_REQUIRED_LEVEL},
              VideoButton("Play").OnClick(hub.Get(), &Hub::FreeTimedBoostersClicked))
            .Bind(timedBonuses),
        Entry("WeeklyGift", {"Weekly Gift", "Come back every day to unwrap five prizes!", "icons/event_weekly_gift"},
              kit::SmallButton("View").OnClick(hub.Get(), &Hub::WeeklyGiftButtonClicked))
            .Bind(weeklyGift),
        Entry("TrophyRush",
              {"Trophy Rush", "Win levels in a row to start with boosters!", "icons/event_level_rush",
               PlayerData::LEVEL_RUSH_REQUIRED_LEVEL},
              kit::SmallButton("View").OnClick(hub.Get(), &Hub::LevelRushButtonClicked))
            .Bind(levelRush),
        Entry("Piggy",
              {"Piggy Bank", "Fill it with stars for a heap of coins!", "icons/event_piggy_bank",
               PlayerData::PIGGY_BANK_REQUIRED_LEVEL},
              kit::SmallButton("View").OnClick(hub.Get(), &Hub::PiggyBankClicked))
            .Bind(piggyBank),
        ui::Stack().Name("DailyChallenge").FillWidth().With<EventPanelItem_DailyChallenge>().Bind(dailyChallenge),
    };
}

ui::Element MenuEventsPanel::SocialButtons()
{
    const auto button = [this](const char* icon, const char* text, void (MenuEventManager::*clicked)()) {
        return kit::SmallButton(text, Tone::Blue).Behind(kit::Icon(icon, 60)).Width(300).OnClick(hub.Get(), clicked);
    };
    const ui::Element share = ui::Stack({button("icons/share", "Share", &MenuEventManager::FBShareClicked)});
    // Float moves a node about its parent's centre. The extra stack takes the button's place in
    // the row, so the button can drift inside it without disturbing the layout.
    return ui::Row({
                       ui::Stack({share.Do([this](Node& node) { EventMotions::Float(*this, node, 10, 1.2); })}),
                       button("icons/smile", "Like", &MenuEventManager::LikeClicked),
                   })
        .Gap(40);
}

// Needs the references bound by Build. The weekly gift and the piggy bank follow no countdown, as
// their handlers write the time text themselves.
void MenuEventsPanel::OnCreated()
{
    using EventParts::FollowCountdown;
    using Times = TimeManager;
    RegisterInstance(this);
    FollowCountdown(*extraOffer->timeText, Times::NextShopSpecialOfferString, Times::OnShopSpecialOfferTimeTextChanged);
    FollowCountdown(*spinWheel->timeText, Times::NextFreeSpinWheel, Times::OnFreeSpinWheelTimeTextChanged);
    FollowCountdown(*timedBonuses->timeText, Times::NextFreeTimedBoosters, Times::OnFreeTimedBoostersTimeTextChanged);
    FollowCountdown(*levelRush->timeText, Times::NextLevelRushString, Times::OnLevelRushTimeTextChanged);
    FollowCountdown(*dailyChallenge->timeText, Times::NextDailyChallengeString,
                    Times::OnNextDailyChallengeTimeTextChanged);
    PlayerData::OnWeeklyRewardStateChanged.Subscribe(this, &MenuEventsPanel::OnWeeklyRewardStateChanged);
    PlayerData::OnLevelRushStateChanged.Subscribe(this, &MenuEventsPanel::OnLevelRushStateChanged);
    PlayerData::OnFreeTimedBoostersStateChanged.Subscribe(this, &MenuEventsPanel::OnFreeTimedBoostersStateChanged);
    PlayerData::OnFreeSpinWheelStateChanged.Subscribe(this, &MenuEventsPanel::OnFreeSpinStateChanged);
    PlayerData::OnDailyChallengeStateChanged.Subscribe(this, &MenuEventsPanel::OnDailyChallengeStateChanged);
    // A dialog that opens sends the panel away, whoever opened it.
    DialogManager::OnDialogShown.Subscribe(this, &MenuEventsPanel::Close);
}

// The events report changes, so the state that already holds has to be read once here by calling
// the handlers directly.
void MenuEventsPanel::OnFirstFrame()
{
    OnWeeklyRewardStateChanged();
    UpdateSpecialOfferButton();
    OnFreeTimedBoostersStateChanged();
    OnFreeSpinStateChanged();
    OnLevelRushStateChanged();
    OnPiggyBankStateChanged();
    OnDailyChallengeStateChanged();
    piggyBank->SetLocked(!PlayerData::MeetsPiggyBankLevelRequirements());
    dailyChallenge->SetLocked(!PlayerData::MeetsDailyChallengeRequirements());
    // Has to come after the locks are set, since it sorts by them.
    Reposition();
    EventMotions::KeepJumping(*this, piggyBank->icon->GetNode());
    EventMotions::Wobble(*this, weeklyGift->icon->GetNode());
}

void MenuEventsPanel::Close()
{
    // Close also runs for every dialog shown. Without this check, a closed panel would play its
    // sound and bring the menu's particles back each time.
    if (isVisible) {
        Toggle(false);
    }
}

// Moves the locked entries behind the others among their siblings, in the order of this array.
// With the free spin and the trophy rush locked, the free spin comes next to last and the trophy
// rush last.
void MenuEventsPanel::Reposition()
{
    const Ref<EventPanelItem> lockable[] = {spinWheel, timedBonuses, dailyChallenge, piggyBank, levelRush};
    for (const Ref<EventPanelItem>& entry : lockable) {
        if (entry->IsLocked()) {
            entry->GetNode().BringToFront();
        }
    }
    Refit();
}

void MenuEventsPanel::Refit()
{
    list->FitContent();
}

void MenuEventsPanel::UpdateSpecialOfferButton()
{
    const PlayerData& player = *PlayerData::Instance;
    // All three conditions must hold: the offer is running, has not been bought, and the player
    // meets its requirements. Otherwise the entry leaves the list.
    extraOffer->SetActive(player.IsShopSpecialOfferTime() && !player.ShopSpecialOfferAlreadyPurchased() &&
                          PlayerData::MeetsShopSpecialOfferRequirements());
    // Reward IDs count from 0 and the pictures from 1, so ID 0 shows offer_1.
    extraOffer->icon->sprite = fmt::format("pictures/offer_{}", player.ShopSpecialOfferRewardID() + 1);
    extraOffer->button->SetColor(GREEN);
    Refit();
}

void MenuEventsPanel::OnFreeSpinStateChanged()
{
    ShowFreeItem(*spinWheel, PlayerData::Instance->FreeSpinReady(), PlayerData::MeetsFreeSpinningWheelRequirements());
    Refit();
}

void MenuEventsPanel::OnFreeTimedBoostersStateChanged()
{
    ShowFreeItem(*timedBonuses, PlayerData::Instance->FreeTimedBoostersEnabled(),
                 PlayerData::MeetsFreeTimedBoostersRequirements());
    Refit();
}

void MenuEventsPanel::OnWeeklyRewardStateChanged()
{
    const bool ready = PlayerData::Instance->WeeklyRewardAvaliable();
    const int daysLeft = WEEKLY_GIFT_DAYS - PlayerData::Instance->WeeklyRewardDaysCount();
    // With 5 days counted, 6 - 5 leaves "1 day"; with 2 it reads "4 days". The text is used only
    // while the gift is not ready.
    const std::string wait = daysLeft == 1 ? "1 day" : fmt::format("{} days", daysLeft);
    weeklyGift->timeText->SetText(ready ? TimeManager::OPEN_TEXT : wait);
    weeklyGift->button->SetColor(ready ? GREEN : PINK);
    weeklyGift->button->SetText(ready ? "OPEN!" : "View");
}

void MenuEventsPanel::OnLevelRushStateChanged()
{
    const bool active = PlayerData::Instance->IsLevelRushActive();
    // Also drives the trophy on the menu's level button, outside this panel. It shows only when
    // the rush is active and its state is above 0, so an active rush at state 0 lists the entry
    // without the trophy.
    MenuManager::Instance->levelButton->trophyJumpWrapper->SetActive(active &&
                                                                     PlayerData::Instance->GetLevelRushState() > 0);
    levelRush->SetActive(active);
    levelRush->SetLocked(!PlayerData::MeetsLevelRushLevelRequirements());
    levelRush->button->SetColor(PINK);
    Refit();
}

// OnCreated subscribes this to no event, so code that changes the stars has to call it for the
// entry to follow.
void MenuEventsPanel::OnPiggyBankStateChanged()
{
    const int stars = PlayerData::Instance->PiggyBankStars();
    const int required = PlayerData::Instance->GetPiggyBankRequiredStars();
    // A bank counts as full only if the player has also reached its level. With 20 stars required,
    // 20 give "FULL!" and a green button, and 12 give "12 / 20" and a pink one.
    const bool full = stars == required && PlayerData::MeetsPiggyBankLevelRequirements();
    piggyBank->timeText->SetText(full ? "FULL!" : EventParts::Progress(stars, required));
    piggyBank->button->SetColor(full ? GREEN : PINK);
}

void MenuEventsPanel::OnDailyChallengeStateChanged()
{
    dailyChallenge->RefreshStatus();
    Refit();
}
