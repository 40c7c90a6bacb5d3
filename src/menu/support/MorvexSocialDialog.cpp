#include "menu/support/MorvexSocialDialog.h"

#include "core/app/ApplicationManager.h"
#include "menu/settings/Links.h"
#include "menu/support/ContactForm.h"
#include "menu/support/FaqCache.h"
#include "menu/support/MorvexAccordion.h"
#include "online/backend/API.h"
#include "online/packets/Json.h"
#include "platform/Host.h"

using Backend::DataStructures::MorvexFaq;

namespace {

ui::Element StartPanel()
{
    const auto& links = platform::Current().settings.links;
    return ui::Column({
                          ui::Picture("pictures/logo").Width(620),
                          Opening(kit::Button("icons/globe", "Website", Tone::Purple).Width(520), links.website),
                          Opening(kit::Button("icons/smile", "Like Us", Tone::Blue).Width(520), links.socialPage),
                          LegalLinks(),
                      })
        .Gap(24);
}

void ShowConnectionError()
{
    ApplicationManager::AnimateTxt("Connection error, please try again later.");
}

} // namespace

ui::Element MorvexSocialDialog::Layout()
{
    const ui::Element tabs = ui::Row().FillWidth().Gap(10);
    const ui::Element contents = ui::Stack().FillWidth().Height(960);
    const auto add = [&](SocialMenuType type, const char* title, const ui::Element& content) {
        Panel& panel = panels.at(static_cast<std::size_t>(type));
        tabs.Add(kit::Tab(title).Bind(panel.tab).OnClick(this, [this, type] { OpenMenu(type); }));
        contents.Add(content.Fill().Hidden().Bind(panel.content));
    };
    add(SocialMenuType::START, "About", StartPanel());
    add(SocialMenuType::FAQ, "FAQ", FaqPanel());
    add(SocialMenuType::CONTACT, "Contact", ui::Stack().With<ContactForm>());
    return kit::Window("Support", {tabs, contents}).Add(CloseButton());
}

ui::Element MorvexSocialDialog::FaqPanel()
{
    return kit::Inset({
                          ui::Stack().Fill().With<MorvexAccordion>().Bind(accordion),
                          kit::Spinner(150).Tint(kit::ShadesOf(Tone::Purple).body).At(0, 0).Bind(loading),
                      })
        .Padding(0, 8);
}

void MorvexSocialDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    if (const auto cached = FaqCache::ReadFile()) {
        Fill(*cached);
    }
    FetchFaq();
}

void MorvexSocialDialog::OpenMenu(SocialMenuType type)
{
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const bool open = i == static_cast<std::size_t>(type);
        panels.at(i).content->SetActive(open);
        kit::SelectTab(*panels.at(i).tab, open);
    }
}

void MorvexSocialDialog::FetchFaq()
{
    Backend::API::GetFAQ(WhileAlive(this, [this](const MorvexFaq& answer) { OnFaqReceived(answer); }),
                         WhileAlive(this, [](Backend::StatusCode) { ShowConnectionError(); }));
}

void MorvexSocialDialog::OnFaqReceived(const MorvexFaq& answer)
{
    const auto document = answer.Succeeded() ? Backend::FromJson<MorvexFaq>(answer.jsonString.Str()) : std::nullopt;
    if (!document) {
        ShowConnectionError();
    } else if (document->version > FaqCache::LocalFAQVersion() || loading->IsActiveSelf()) {
        FaqCache::SaveFaqToFile(answer);
        Fill(*document);
    }
}

void MorvexSocialDialog::Fill(const MorvexFaq& faq)
{
    loading->SetActive(false);
    accordion->Fill(faq);
}
