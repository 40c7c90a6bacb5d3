#pragma once

#include "core/kit/Kit.h"

/// What the social pages, rows and dialogs have in common.
namespace SocialParts {

/// The free room at a page's sides, and what the raised tab covers at its foot.
inline constexpr float PAGE_MARGIN = 24;
inline constexpr float PAGE_FOOT = 70;

/// A page's parts, from the top down.
ui::Element Page(const ui::Elements& parts);
/// A strip of scenery across a page, lower on a short screen. What is added to it lies on top.
ui::Element Banner(Sprite scene);
/// The mascot with a few words, for a page that has nothing else to show.
ui::Element Notice(Sprite mascot, std::string text);
/// A whole page for players below the teams' level.
ui::Element Locked(Sprite scene, std::string title, std::string promise);
/// A spinner that shows on cream as well as on night.
ui::Element Spinner();
/// Such a spinner for something that the backend owes, which says so while the backend is out of reach.
ui::Element Waiting();
/// Covers its parent with a spinner and stops its taps. It starts switched off.
ui::Element BusyCover();
/// The red mark that asks for attention. It starts switched off.
ui::Element AttentionMark();

ui::Element Flag(Ref<Image>& image, float width = 104);
/// A name that a player chose: left-aligned, and cut short where it does not fit.
ui::Element NameLabel(Ref<Text>& text, float size = 48);
/// The small print under such a name.
ui::Element Subtitle(Ref<Text>& text);
/// A number under its caption, in a row.
ui::Element Figure(std::string caption, Ref<Text>& value, float width = 130);
/// A tile with an icon, a caption and a value, in a dialog. The value is named like the caption without its spaces.
ui::Element Statistic(Sprite icon, std::string caption, Ref<Text>& value);

/// Such as "Members: 12/50".
std::string Members(int count);
/// Such as "2/5".
std::string LivesReceived(int count);
/// The player's own, or the default while the server has named none.
std::string OwnCountry();
/// The height that a dialog's list may have beside `rest` of other things.
float DialogListHeight(float rest);

/// The wobble of a released button.
void Bounce(const Component& owner, Node& node);

} // namespace SocialParts
