/*
 * Makes controls that hand an address to the device's browser when tapped. One function adds the
 * tap handler to a control it is given, and the other uses it on two translated links.
 */
#include "menu/settings/Links.h"

#include "core/app/ApplicationManager.h"
#include "core/text/Translation.h"
#include "engine/input/EventTrigger.h"
#include "platform/Host.h"

ui::Element Opening(const ui::Element& control, const std::string& url)
{
    return control.Do([url](Node& node) {
        // The address is copied into both lambdas, because the tap comes long after the caller's
        // reference may have ended.
        node.Get<EventTrigger>()->onClick.Subscribe(&node, [url] { platform::Current().device->OpenUrl(url); });
    });
}

ui::Element LegalLinks()
{
    const auto link = [](TranslationId text, const std::string& url) {
        return Opening(kit::Link(Translation::Get(text)), url);
    };
    return ui::Row({
                       link(TranslationId::TERMS_OF_SERVICE, ApplicationManager::TERMS_OF_SERVICE_URL),
                       link(TranslationId::PRIVACY_POLICY, ApplicationManager::PRIVACY_POLICY_URL),
                   })
        .Gap(56);
}
