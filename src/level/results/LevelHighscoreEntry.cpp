/*
 * Draws one player's card and decides when its picture is fetched. Build hangs everything visible
 * under `wrapper`, which the strip can lift out while the entry's own node keeps its place in the
 * row. A repeated check then notices the card coming on screen, plays a tick and asks for the
 * picture. FetchPicture holds back until the strip has set `initialized`; the player's own cached
 * picture goes round that.
 */
#include "level/results/LevelHighscoreEntry.h"

#include "core/assets/Curves.h"
#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/kit/Kit.h"
#include "core/screen/TransformUtils.h"
#include "engine/draw/Image.h"
#include "online/facebook/FacebookAPI.h"

namespace {

// In seconds, so five checks each second. A card that crosses the screen between two checks makes
// no tick.
constexpr double VISIBILITY_INTERVAL = 0.2;

ui::Element Progress(const Backend::DataStructures::LevelScoreData& data)
{
    // Having been in the heaven trial once is enough to show the crown and its stars instead of
    // the level, such as "Level 57".
    if (data.wasInheavenTrialAtLeastOnce) {
        return ui::Row({kit::Icon("icons/crown", 46), kit::Label(std::to_string(data.heavenTrialStars), 36)}).Gap(6);
    }
    return kit::Label(fmt::format("Level {}", data.levelNumber), 36);
}

} // namespace

void LevelHighscoreEntry::Build()
{
    // The glow starts at alpha 0 and waits for MarkAsOwn. The card is 14 narrower than its entry,
    // which keeps neighbours apart in a row without gaps.
    wrapper = ui::Mount(
        GetNode(), ui::Stack({
                       kit::Rays(420).Alpha(0).Bind(glow).At(0, 0),
                       kit::Card(
                           {
                               kit::Avatar(GlobalAssets::defaultFBProfilePicture, 124).Bind(profilePicture).At(0, 54),
                               kit::Spinner(64).Bind(loading).At(0, 54),
                               kit::Label(data.nickname.Str(), 38).Width(206).Ellipsis().Name("Nickname").At(0, -36),
                               Progress(data).At(0, -84),
                           },
                           Tone::Blue)
                           .Size(SIZE.x - 14, SIZE.y - 26)
                           .Bind(card),
                       kit::Badge(std::to_string(data.rank), data.rank == 1 ? Tone::Yellow : Tone::Purple)
                           .Name("Rank")
                           .Dock({0, 1}, {0, 8}),
                   }));
    // Without a picture to wait for there is no spinner, and the default one stays.
    loading->SetActive(data.hasPicture);
}

void LevelHighscoreEntry::OnFirstFrame()
{
    // Asked for directly, since `initialized` is still false while the strip rushes past and the
    // player's card is in plain view then.
    if (data.mine && data.hasPicture && Backend::FacebookAPI::IsProfilePictureCached(data.userID.Str())) {
        RequestPicture();
    }
    Repeat(0, VISIBILITY_INTERVAL, [this] { CheckVisibility(); });
}

void LevelHighscoreEntry::CheckVisibility()
{
    const float x = TransformUtils::XInPercent(GetNode());
    const bool onScreen = x >= 0 && x <= 100;
    // Acts on the change from off to on. As wasOnScreen starts out true, a card already visible at
    // the first check makes no tick; it must leave and return.
    if (!std::exchange(wasOnScreen, onScreen) && onScreen) {
        AudioManager::Instance->Play(FxType::HIGHSCORE_TICK);
        FetchPicture();
    }
}

void LevelHighscoreEntry::FetchPicture()
{
    if (initialized && data.hasPicture && !pictureLoaded) {
        RequestPicture();
    }
}

void LevelHighscoreEntry::RequestPicture()
{
    // The reply may come after the card is gone, and the handler writes to its members, hence
    // WhileAlive.
    Backend::FacebookAPI::GetProfilePicture(data.userID.Str(), WhileAlive(this, [this](const Sprite& picture) {
                                                profilePicture->sprite = picture;
                                                loading->SetActive(false);
                                                pictureLoaded = true;
                                            }));
}

void LevelHighscoreEntry::MarkAsOwn()
{
    kit::SetTone(*card, Tone::Green);
    Animate(glow).Fade(1.2f, 1).Relative().Eased(GlobalAssets::chestButtonGlowAnimationCurve);
}
