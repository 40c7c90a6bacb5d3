#include "online/OnlineServices.h"

#include "core/SortingOrder.h"
#include "engine/scene/Camera.h"
#include "online/ads/AdManager.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/analytics/MorvexTenjin.h"
#include "online/push/OneSignalNotifications.h"
#include "online/sheets/ServiceSheets.h"
#include "online/shop/ShopManager.h"
#include "platform/ParseNumber.h"
#include "services/Providers.h"
#include "services/reporting/LocalReporting.h"

namespace {

/// The test store asks the default prices.
std::vector<services::Product> TestCatalogue()
{
    std::vector<services::Product> catalogue;
    for (const ShopProduct& product : ShopProducts()) {
        const std::string_view amount = product.defaultPrice.substr(0, product.defaultPrice.find(' '));
        catalogue.push_back({.id = std::string(product.id),
                             .priceText = fmt::format("${}", amount),
                             .price = platform::ParseNumber<double>(amount).value(),
                             .currency = "USD"});
    }
    return catalogue;
}

template <class Local, class Service, class... Args>
void FallBackOn(std::unique_ptr<Service>& provider, Args&&... args)
{
    if (!provider) {
        provider = std::make_unique<Local>(std::forward<Args>(args)...);
    }
}

void InstallLocalProviders(ServiceSheets& sheets)
{
    using namespace services;
    Providers& providers = Current();
    FallBackOn<TestStore>(providers.store, sheets, TestCatalogue());
    FallBackOn<PlaceholderAds>(providers.ads, sheets);
    FallBackOn<LocalSocialNetwork>(providers.social, sheets);
    FallBackOn<LocalAnalytics>(providers.analytics);
    FallBackOn<LocalRemoteConfig>(providers.remoteConfig);
    FallBackOn<LocalCrashReporter>(providers.crashReporter);
    FallBackOn<LocalAttribution>(providers.attribution);
    FallBackOn<LocalPush>(providers.push);
}

} // namespace

void AddOnlineServices(Node& lasting)
{
    InstallLocalProviders(
        Camera::AddCanvas(lasting, "ServiceSheets", SortingOrder::SERVICE_SHEETS).Add<ServiceSheets>());
    lasting.AddChild("MorvexFirebase").Add<MorvexFirebase>();
    lasting.AddChild("MorvexTenjin").Add<MorvexTenjin>();
    lasting.AddChild("OneSignalNotifications").Add<OneSignalNotifications>();
    lasting.AddChild("AdManager").Add<AdManager>();
    lasting.AddChild("ShopManager").Add<ShopManager>();
}
