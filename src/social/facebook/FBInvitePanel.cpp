#include "social/facebook/FBInvitePanel.h"

#include "core/kit/Kit.h"
#include "online/facebook/FacebookAPI.h"

namespace {

ui::Element SocialButton(Sprite icon, const std::string& text, void (*action)())
{
    return kit::ButtonOf({kit::Icon(std::move(icon), 56), kit::ButtonLabel(text, Tone::Blue, 48).Fill()}, Tone::Blue)
        .Name(text)
        .Size(290, 104)
        .Padding({30, 0, 30, 15})
        .Do([action](Node& node) { node.Get<EventTrigger>()->onClick.Subscribe(&node, action); });
}

} // namespace

ui::Element FBInvitePanel::Element()
{
    return ui::Row({
                       SocialButton("icons/friends", "Invite", Backend::FacebookAPI::InviteFriends),
                       ui::Spring(),
                       SocialButton("icons/share", "Share", Backend::FacebookAPI::Share),
                   })
        .FillWidth();
}
