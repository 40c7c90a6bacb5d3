#pragma once

#include "core/kit/Kit.h"

/// An event's medallion at the side of the play page, with a caption below it.
class MenuEventButton : public Component {
public:
    MenuEventButton(Sprite icon, std::string caption) : icon(std::move(icon)), caption(std::move(caption)) {}

    /// The countdown or the status.
    Ref<Text> timeText;

    /// One jump with a burst of stars. Another call starts it again from rest.
    void Jump(double delay);
    void ToggleReadyGlow(bool toggle);
    void ToggleShine(bool toggle) { shinePS->SetActive(toggle); }

protected:
    void Build() override;

    Ref<Node> jumpObject;
    /// The icon, which has an idle motion of its own inside `jumpObject`.
    Ref<Node> imageWrapper;

private:
    Sprite icon;
    std::string caption;
    Ref<Node> readyGlowImage;
    Ref<ParticleSystem> ps;
    Ref<ParticleSystem> shinePS;
    Sequence moveSequence;
};

/// With the player's place on a badge.
class MenuEventButton_StarClash : public MenuEventButton {
public:
    MenuEventButton_StarClash() : MenuEventButton("icons/event_star_clash", {}) {}

    /// No badge for 0 or less.
    void ShowPosition(int position);

private:
    void Build() override;

    Ref<Node> positionFrame;
    Ref<Text> positionText;
};

class MenuEventButton_MedalQuest : public MenuEventButton {
public:
    MenuEventButton_MedalQuest() : MenuEventButton("icons/event_medal_quest", {}) {}

private:
    void OnFirstFrame() override;
};

/// For a side panel with room to spare; the menu lists the gift in the events panel instead.
class MenuEventButton_WeeklyGift : public MenuEventButton {
public:
    MenuEventButton_WeeklyGift() : MenuEventButton("icons/event_weekly_gift", "Gift") {}

private:
    void OnFirstFrame() override;
};

class MenuEventButtonPiggyBank : public MenuEventButton {
public:
    MenuEventButtonPiggyBank() : MenuEventButton("icons/event_piggy_bank", {}) {}

    void ToggleJump(bool toggle);

private:
    Sequence jumpSequence;
};

/// Opens the events panel, and glows when there is news in it.
class MenuEventButton_OpenEvents : public MenuEventButton {
public:
    MenuEventButton_OpenEvents() : MenuEventButton("icons/calendar", "Events") {}

    void ToggleGlow(bool toggle);

private:
    void Build() override;
    void OnFirstFrame() override;

    Ref<Image> glowImage;
};
