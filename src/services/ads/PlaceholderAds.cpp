/*
 * Takes a single video from Empty through Loading, Loaded and Playing back to Empty, telling the
 * listener on the way. Load requires a listener, so the later steps use it unchecked.
 */
#include "services/ads/PlaceholderAds.h"

#include "engine/Engine.h"

namespace services {

void PlaceholderAds::Load(const AdRequest& request)
{
    if (!listener || state != State::Empty) {
        return;
    }
    lastRequest = request;
    state = State::Loading;
    // Until this runs, the Loading state turns further calls of Load away.
    Engine::Post([this] {
        state = State::Loaded;
        listener->OnLoaded();
    });
}

void PlaceholderAds::Show()
{
    if (!IsLoaded()) {
        return;
    }
    state = State::Playing;
    listener->OnOpening();
    listener->OnStarted();
    presenter.PlayPlaceholder(VIDEO_SECONDS, [this](bool watchedToTheEnd) { OnClosed(watchedToTheEnd); });
}

void PlaceholderAds::OnClosed(bool watchedToTheEnd)
{
    // Emptied before the callbacks, so that a listener can call Load from them: while Playing,
    // that call would be ignored.
    state = State::Empty;
    if (watchedToTheEnd) {
        listener->OnRewarded(1, "placeholder");
    }
    listener->OnClosed();
}

void PlaceholderAds::ShowTestSuite(const std::string& appId)
{
    presenter.ShowAdStatus({{"Provider", "Local placeholder"},
                            {"App", appId},
                            {"Ad unit", lastRequest.adUnitId},
                            {"Test devices", std::to_string(lastRequest.testDevices.size())},
                            {"Video", IsLoaded() ? "Loaded" : "Not loaded"}});
}

} // namespace services
