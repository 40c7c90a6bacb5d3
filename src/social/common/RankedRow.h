#pragma once

#include "social/common/ProfilePicture.h"
#include "social/common/SocialParts.h"
#include "social/common/Wire.h"

/// A row of a `kit::List` that shows a player or a team: a cream card with a place, a flag and a name.
class RankedRow : public Component {
public:
    static constexpr float HEIGHT = 150;

protected:
    /// Puts the place before `parts`, which must include the name in one of its three forms. Without `onTap` it is no
    /// button.
    void MountRow(const ui::Elements& parts, Action onTap = {});
    /// The name alone. Like the two below, it takes the room that the other parts leave.
    ui::Element NameLine();
    /// The name over a line of small print.
    ui::Element NameBlock();
    /// The same with a small flag in that line, for a narrow row.
    ui::Element NameBlockWithFlag();

    /// The card takes the name as well, for whoever looks through the scene.
    void ShowName(const std::string& name, std::string_view smallPrint);
    /// With `honours`, the first three places get a rosette.
    void ShowPlace(int position, bool honours = true);
    void Highlight(bool highlighted);
    /// All of the above for a player, whose own row stands out.
    void ShowPlayer(const Wire::BackendUser& user, const std::string& name);

    Ref<Image> flagImage;

private:
    Ref<Node> card;
    Ref<Image> rosette;
    Ref<Text> positionText;
    Ref<Text> nameText;
    Ref<Text> smallPrintText;
};

/// Such a row that opens the player's card.
class PlayerRow : public RankedRow {
public:
    void OpenPlayerInfo();

protected:
    void MountPlayerRow(const ui::Elements& parts);
    /// A picture with the flag in its corner.
    ui::Element Portrait(Ref<ProfilePicture>& picture);
    /// The crowns won in heaven trials.
    static ui::Element Crowns(Ref<Text>& count);

    Wire::BackendUser backendUser;
};
