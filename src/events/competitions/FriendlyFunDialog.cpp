/*
 * Shows a group's shared progress towards three gifts and a short list of its top scorers. Layout
 * binds the nodes that the later steps write to, and OnAwake subscribes to the group's answer.
 * Once the window has opened, the base class calls LoadGroup, which swaps the list for the waiting
 * sign and sends the request. The answer then runs through OnGroupReceived to ShowProgress for the
 * bar and gifts, and to Fill for the rows, which also ends the waiting.
 */
#include "events/competitions/FriendlyFunDialog.h"

#include "core/effects/ParticlePresets.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "online/backend/API.h"
#include "online/backend/Utils.h"
#include "online/packets/CompetitionRules.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"
#include "social/common/SocialParts.h"

namespace {

using Backend::DataStructures::BackendUser;

constexpr const char* RUNNING_TEXT = "Complete levels to win awesome prizes!";
constexpr const char* FINISHED_TEXT = "The event is over! Please come back later!";
// The gifts start at this alpha, and ShowProgress fades the reached ones up to full.
constexpr Color GIFT_COLOR_FADED = Color::White().WithAlpha(0.45f);
// Caps the rows in Fill and also sizes the well in Layout: 5 rows of 100, each with a gap of 4,
// make 520.
constexpr std::size_t ROW_COUNT = 5;
constexpr float ROW_HEIGHT = 100;
constexpr float ROW_GAP = 4;

ui::Element FriendlyFunPlayerUIEntry(const BackendUser& user)
{
    const ui::Element name = kit::Label(user.IsMine ? "You" : user.nickname.Str(), 46).Name("Nickname");
    return kit::Card(
               {
                   kit::Icon("icons/event_friendly_fun", 66),
                   name.FillWidth().Align(ui::Anchor::Left).Ellipsis(),
                   kit::Label(std::to_string(user.friendlyFunScore), 50).Name("Score"),
               },
               user.IsMine ? Tone::Green : Tone::Blue)
        .Name("Member")
        .BorderScale(0.65f)
        .Padding({20, 4, 32, 16})
        .FillWidth()
        .Height(ROW_HEIGHT);
}

} // namespace

ui::Element FriendlyFunDialog::Layout()
{
    // Read once while the layout is built, so the sentence stays as it is if the event ends while
    // the window is open.
    const bool running = PlayerData::Instance->IsFriendlyFunRunning() && !PlayerData::Instance->IsFriendlyFunFinished();
    // Starts tilted to 10 because the endless tween in OnAwake goes to -10 and back, which makes
    // the swing even on both sides of upright.
    const ui::Element balloons = kit::Icon("icons/event_friendly_fun", 190).Pivot({0.5f, 0.15f}).Rotate(10);
    const ui::Element members = ui::Stack({
        ui::Column().Gap(ROW_GAP).Align(ui::Anchor::Top).Fill().Bind(contentTransform),
        SocialParts::Waiting().Bind(loadingGameobject),
    });
    return kit::Window("Friendly Fun",
                       {
                           EventParts::Header("pictures/header_friendly_fun", timeText)
                               .Add(balloons.Pin(ui::Anchor::BottomLeft, {40, 66}).Bind(headerImage)),
                           kit::Paragraph(running ? RUNNING_TEXT : FINISHED_TEXT, 42),
                           GiftTrack(),
                           kit::Inset({members.FillWidth().Height(ROW_COUNT * (ROW_HEIGHT + ROW_GAP))}).Padding(16),
                       })
        .Gap(22)
        .Add(CloseButton());
}

ui::Element FriendlyFunDialog::GiftTrack()
{
    const auto gift = [this](int index, const char* sprite, float size) {
        // Puts gifts 0, 1 and 2 at 1/3, 2/3 and the full width of the bar. Without the cast the
        // integer division would give 0, 0 and 1.
        const Vec2 place{static_cast<float>(index + 1) / 3, 1};
        return kit::Icon(sprite, size)
            .Name("Gift")
            .Tint(GIFT_COLOR_FADED)
            .Pin(place, {0, size * 0.44f})
            .Bind(giftIcons.at(index));
    };
    const ui::Element sparkles = kit::Particles(ParticlePresets::OnDemand(ParticlePresets::Sparkles(200)));
    return kit::Bar()
        .Name("Progress")
        .Height(68)
        .Margin({0, 110, 50, 0})
        .Bind(progress)
        .Bind(scoreText)
        .Add({gift(0, "icons/box_blue", 100), gift(1, "icons/box_green", 116),
              gift(2, "icons/box_red", 136).Add(sparkles.Bind(giftIcon3PS))});
}

void FriendlyFunDialog::OnAwake()
{
    Animate(headerImage).Rotate(-10, 1.5).Eased(Ease::InOutSine).BackAndForth().Forever();
    Backend::API::OnFriendlyFunGroupUsersReceived.Subscribe(this, &FriendlyFunDialog::OnGroupReceived);
}

void FriendlyFunDialog::InAnimationStarted()
{
    CompetitionDialog::InAnimationStarted();
    EventParts::FollowCountdown(*timeText, TimeManager::NextFriendlyFunString,
                                TimeManager::OnFriendlyFunTimeTextChanged);
}

void FriendlyFunDialog::LoadGroup()
{
    SetLoading(true);
    Backend::API::RequestFriendlyFunGroup();
}

void FriendlyFunDialog::SetLoading(bool loading)
{
    // The list and the waiting sign swap places here, so exactly one of them is switched on after
    // a call.
    contentTransform->SetActive(!loading);
    loadingGameobject->SetActive(loading);
}

void FriendlyFunDialog::OnGroupReceived(const Backend::DataStructures::FriendlyFunGroupUsers& group)
{
    // Leaves before Fill, so the waiting sign set by LoadGroup stays on.
    if (!group.Succeeded() || group.users.empty()) {
        return;
    }
    // A goal of 0 or less skips the bar, since ShowProgress divides by it and clamp needs an upper
    // bound that is not below 0. With a goal of 100, a score of 130 counts as 100.
    if (group.scoreRequired > 0) {
        ShowProgress(std::clamp(group.scoreAchieved, 0, group.scoreRequired), group.scoreRequired);
    }
    Fill(group.users);
}

void FriendlyFunDialog::ShowProgress(int scoreAchieved, int scoreRequired)
{
    static constexpr float SHORTEST_BAR = 0.1f;
    scoreText->SetText(EventParts::Progress(scoreAchieved, scoreRequired));
    const int gifts = Backend::FriendlyFunGiftsReached(scoreAchieved, scoreRequired);
    for (int i = 0; i < gifts; ++i) {
        Animate(giftIcons.at(i)).Fade(1, 0.5);
    }
    // The sparkles belong to the last gift alone, so they play only when all three are reached.
    // The signed size matches the int it is compared with.
    if (gifts == std::ssize(giftIcons)) {
        giftIcon3PS->Play();
    }
    const float share = static_cast<float>(scoreAchieved) / static_cast<float>(scoreRequired);
    // A small share would be hard to see, so it is raised to a tenth. With a goal of 1000, a score
    // of 5 leaves the bar empty, 50 sets it to 0.1 at once, and 400 slides it to 0.4.
    if (share < SHORTEST_BAR) {
        progress->SetValue(share > 0.01f ? SHORTEST_BAR : 0);
    } else {
        Animate(progress).Slide(share, 1).Eased(Ease::OutSine);
    }
}

void FriendlyFunDialog::Fill(std::vector<BackendUser> users)
{
    // Comes before the rows are built, because a row takes its name and colour from IsMine.
    Backend::Utils::MarkLocalUser(users);
    // Highest score first; members with equal scores keep the order in which the answer listed
    // them.
    std::ranges::stable_sort(users, std::greater(), &BackendUser::friendlyFunScore);
    // The minimum keeps resize from adding blank users: 8 members are cut to 5, while 3 stay 3.
    // Cutting after the sort drops the lowest scores.
    users.resize(std::min(users.size(), ROW_COUNT));
    // Clears the rows of an earlier answer, so a repeated one replaces the list instead of
    // extending it.
    contentTransform->DestroyChildren();
    const Sequence entry = Timeline();
    for (int index = 0; const BackendUser& user : users) {
        Node& row = FriendlyFunPlayerUIEntry(user).Build(*contentTransform);
        // Rows start 0.3 apart and take 0.4 to pop in, so neighbours overlap by 0.1; the fifth
        // starts at 1.2.
        const double time = 0.3 * index++;
        entry.At(time, EventMotions::PopIn(*this, row, 0.4)).At(time, EventParts::Cue(FxType::POP_JELLY));
    }
    SetLoading(false);
    ui::Arrange(*contentTransform);
}
