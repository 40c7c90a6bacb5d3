/*
 * Records addresses that pass IsOpenableUrl and refuses the rest, without opening anything.
 */
#include "platform/headless/HeadlessDevice.h"

#include "platform/net/Url.h"

namespace platform {

bool HeadlessDevice::OpenUrl(const std::string& url)
{
    if (!IsOpenableUrl(url)) {
        return false;
    }
    openedUrls.push_back(url);
    return true;
}

} // namespace platform
