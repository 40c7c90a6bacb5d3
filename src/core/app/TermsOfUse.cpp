#include "core/app/TermsOfUse.h"

#include "core/app/ApplicationManager.h"
#include "core/app/Splash.h"
#include "core/kit/Kit.h"
#include "core/text/Translation.h"
#include "platform/Host.h"

void TermsOfUse::Build()
{
    ui::Mount(GetNode(), ui::Stack({Splash(), Notice().Width(980).Dock(ui::Anchor::Bottom, {0, 40})}).Fill());
}

ui::Element TermsOfUse::Notice()
{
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
}
