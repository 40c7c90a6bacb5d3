#include "social/common/Toast.h"

#include "core/app/ApplicationManager.h"
#include "core/screen/TransformUtils.h"
#include "online/backend/API.h"

namespace Toast {

void Show(std::string_view message, float height)
{
    ApplicationManager::AnimateTxt(std::string(message), TransformUtils::PercentToXY(50, height));
}

bool CheckOnline()
{
    const bool online = Backend::API::HasInternetConnectionAndServerOnline();
    if (!online) {
        Show(NO_INTERNET);
    }
    return online;
}

} // namespace Toast
