#pragma once

#include "engine/Core.h"
#include "engine/ui/Element.h"

class EventPanelItem;
class EventPanelItem_DailyChallenge;
class MenuEventManager;
class ScrollView;

/// The list of offers and events that slides in over the menu. It only shows their state: the hub acts on the taps.
class MenuEventsPanel : public Component {
public:
    static inline Ref<MenuEventsPanel> Instance;

    explicit MenuEventsPanel(Ref<MenuEventManager> hub);

    bool IsVisible() const { return isVisible; }
    void Toggle(bool toggle);
    void OnPiggyBankStateChanged();

private:
    void Build() override;
    void OnCreated() override;
    void OnFirstFrame() override;
    ui::Elements Entries();
    ui::Element SocialButtons();
    void Close();
    void Reposition();
    /// After a part of an entry has been switched.
    void Refit();

    void UpdateSpecialOfferButton();
    void OnFreeSpinStateChanged();
    void OnFreeTimedBoostersStateChanged();
    void OnWeeklyRewardStateChanged();
    void OnLevelRushStateChanged();
    void OnDailyChallengeStateChanged();

    Ref<MenuEventManager> hub;
    Ref<Image> background;
    Ref<Node> moveWrapper;
    Ref<Node> exitButton;
    Ref<ScrollView> list;
    Ref<EventPanelItem> extraOffer;
    Ref<EventPanelItem> spinWheel;
    Ref<EventPanelItem> timedBonuses;
    Ref<EventPanelItem> weeklyGift;
    Ref<EventPanelItem> levelRush;
    Ref<EventPanelItem> piggyBank;
    Ref<EventPanelItem_DailyChallenge> dailyChallenge;
    bool isVisible = false;
};
