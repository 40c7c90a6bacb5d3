/*
 * Lays the notice over the title picture and slides the picture up to make room for it. The
 * distance is worked out once, in `Build`, and also sets the height of the title's box. A tap on
 * the button records the answer and runs the entry backwards, so the picture ends where it began.
 */
#include "core/app/TermsOfUse.h"

#include "core/app/ApplicationManager.h"
#include "core/app/Splash.h"
#include "core/kit/Kit.h"
#include "core/text/Translation.h"
#include "engine/scene/Camera.h"
#include "platform/Host.h"

namespace {

constexpr double ENTRY_TIME = 0.6;

/// How far the title can rise, to keep the mascot's face clear of the notice, before its logo or its lower edge is
/// lost.
float RoomToRise()
{
    constexpr float TOP_OF_LOGO = 750;
    const float halfScreen = Camera::CanvasSize().y / 2;
    const Vec2 picture = Sprite("pictures/splash").Size();
    // Half the picture's height once it is scaled to the canvas width. With half a screen of 960
    // and half a picture of 1200, the room is min(960 - 750, 1200 - 960) = 210; a half screen
    // under 750 gives a negative number, which becomes 0.
    const float halfPicture = Camera::CANVAS_WIDTH * picture.y / picture.x / 2;
    return std::max(std::min(halfScreen - TOP_OF_LOGO, halfPicture - halfScreen), 0.0f);
}

} // namespace

void TermsOfUse::Build()
{
    const float rise = RoomToRise();
    // The extra height keeps the screen's bottom covered after the rise: 1920 + 2 * 210 reaches
    // 1170 below the centre, and 960 once moved up by 210.
    const ui::Element title = ui::Stack({Splash()}).Size(Camera::CANVAS_WIDTH, Camera::CanvasSize().y + 2 * rise);
    ui::Mount(GetNode(), ui::Stack({
                                       title.At(0, 0).Bind(splash),
                                       Notice().Width(980).Dock(ui::Anchor::Bottom, {0, 40}).Bind(notice),
                                   })
                             .Fill());
    notice->alpha = 0;
    Animate(notice).Fade(1, ENTRY_TIME / 2);
    Animate(splash).LocalMoveY(rise, ENTRY_TIME);
}

ui::Element TermsOfUse::Notice()
{
    // The click handler copies the address, because `url` is a reference that may be gone by the
    // time of the tap.
    const auto link = [this](TranslationId label, const std::string& url) {
        return kit::Link(Translation::Get(label)).OnClick(this, [url] { platform::Current().device->OpenUrl(url); });
    };
    return kit::Panel({
                          kit::Heading(Translation::Get(TranslationId::TERMS_TITLE), 50).Wrap().FillWidth(),
                          kit::Paragraph(Translation::Get(TranslationId::TERMS_DESC), 36),
                          ui::Row({
                                      link(TranslationId::PRIVACY_POLICY, ApplicationManager::PRIVACY_POLICY_URL),
                                      link(TranslationId::TERMS_OF_SERVICE, ApplicationManager::TERMS_OF_SERVICE_URL),
                                  })
                              .Gap(70),
                          kit::Button(Translation::Get(TranslationId::TERMS_I_AGREE))
                              .Name("IAgree")
                              .Width(520)
                              .Bind(button)
                              .OnClick(this, &TermsOfUse::IAgreeClicked),
                      })
        .Padding({60, 60, 60, 66})
        .Gap(24);
}

void TermsOfUse::IAgreeClicked()
{
    button->SetButtonEnabled(false);
    accepted = true;
    // The tap can come before the entry has ended, and its tweens would then fight the new ones
    // over the same alpha and position.
    KillTweens(notice);
    KillTweens(splash);
    Animate(notice).Fade(0, LEAVING_TIME);
    Animate(splash).LocalMoveY(0, LEAVING_TIME);
}
