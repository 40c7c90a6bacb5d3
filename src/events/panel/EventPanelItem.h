#pragma once

#include "events/panel/MenuEventsPanelButton.h"

/// One entry of the events panel.
class EventPanelItem : public Component {
public:
    struct Look {
        const char* title;
        const char* description;
        const char* icon;
        /// Named on the lock.
        int requiredLevel = 0;
    };

    /// `control` stands on the right, below the time.
    EventPanelItem(const Look& look, ui::Element control) : look(look), control(std::move(control)) {}

    Ref<Image> icon;
    Ref<Text> timeText;
    /// Empty in an entry with nothing to press.
    Ref<MenuEventsPanelButton> button;

    void ShowTime(bool shown) { timeFrame->SetActive(shown); }
    /// The lock also swallows the taps, and stands in for the entry's words and controls.
    void SetLocked(bool locked);
    bool IsLocked() const { return lockedWrapper->IsActiveSelf(); }

protected:
    void Build() override;

    Ref<Text> description;

private:
    ui::Element Lock();

    Look look;
    ui::Element control;
    Ref<Node> timeFrame;
    Ref<Node> lockedWrapper;
    /// What the lock hides: its shade alone would let the texts show through.
    Ref<Node> wordsWrapper;
    Ref<Node> controlWrapper;
};

/// Today's quest, with its progress in place of a button.
class EventPanelItem_DailyChallenge : public EventPanelItem {
public:
    EventPanelItem_DailyChallenge();

    void RefreshStatus();
};
