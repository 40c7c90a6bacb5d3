#include "social/common/SocialParts.h"

#include "core/assets/Curves.h"
#include "core/effects/ParticlePresets.h"
#include "engine/scene/Camera.h"
#include "online/backend/API.h"
#include "online/packets/Countries.h"
#include "online/packets/Limits.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

namespace SocialParts {

using namespace ui;

namespace {

/// Fades its node in while the backend is out of reach, to say why a spinner keeps turning.
class ShownWhileOffline final : public Component {
    void Update() override
    {
        const bool online = Backend::API::HasInternetConnectionAndServerOnline();
        GetNode().alpha = online ? 0 : Clamp01(GetNode().alpha + Time::Delta());
    }
};

} // namespace

Element Page(const Elements& parts)
{
    return Column(parts).Fill().Padding({PAGE_MARGIN, 14, PAGE_MARGIN, 0}).Gap(14);
}

Element Banner(Sprite scene)
{
    const float height = std::clamp(Camera::CanvasSize().y / 4 - 130, 220.0f, 420.0f);
    return Stack({
                     Picture(std::move(scene)).Cover().Rounded(36).Fill().Margin({8, 8, 8, 8}),
                     Stack().Background("kit/avatar_frame").Fill(),
                 })
        .FillWidth()
        .Height(height);
}

Element Notice(Sprite mascot, std::string text)
{
    return Column({kit::Icon(std::move(mascot), 340), kit::LightParagraph(std::move(text), 52)})
        .Width(860)
        .Gap(12)
        .ShrinkToFit();
}

Element Locked(Sprite scene, std::string title, std::string promise)
{
    const Element padlock =
        Stack({kit::Rays(420), kit::Icon("icons/padlock", 220), kit::Particles(ParticlePresets::Sparkles(320))});
    const Element window = kit::Window(
        std::move(title),
        {
            Picture(std::move(scene)).Width(760).Margin({0, 0, 0, 100}).Add(padlock.Pin(Anchor::Bottom, {0, 10})),
            kit::Heading(fmt::format("Unlocks at level {}", PlayerData::TEAMS_REQUIRED_LEVEL), 68),
            kit::Inset({kit::Paragraph(std::move(promise))}),
        });
    return Stack({window}).Name("Locked").Fill().Margin({0, 0, 0, PAGE_FOOT});
}

Element Spinner()
{
    return kit::Spinner(140).Tint(kit::ShadesOf(Tone::Orange).body);
}

Element Waiting()
{
    const Element reason = Row({kit::Icon("icons/cloud_offline", 96), kit::Label("No connection to the server", 44)});
    return Column({Spinner(), reason.Gap(16).Alpha(0).With<ShownWhileOffline>()}).Gap(20);
}

Element BusyCover()
{
    return Stack({Spinner()}).Background("kit/shade", kit::DUSK.WithAlpha(0.55f)).CatchTaps().Fill().At(0, 0).Hidden();
}

Element AttentionMark()
{
    return kit::Badge("!").Name("Attention").Scale(0.85f).Hidden();
}

Element Flag(Ref<Image>& image, float width)
{
    return Picture().Size(width, width * 0.75f).Bind(image);
}

Element NameLabel(Ref<Text>& text, float size)
{
    return kit::Heading("", size).FillWidth().Height(size * 1.2f).Align(Anchor::Left).Ellipsis().Bind(text);
}

Element Subtitle(Ref<Text>& text)
{
    return kit::Note("", 34).FillWidth().Height(42).Align(Anchor::Left).Ellipsis().Bind(text);
}

Element Figure(std::string caption, Ref<Text>& value, float width)
{
    return Column({
                      kit::Note(caption, 30).FillWidth().Height(36),
                      kit::Heading("", 52).Name(caption).FillWidth().Height(60).Bind(value),
                  })
        .Width(width);
}

Element Statistic(Sprite icon, std::string caption, Ref<Text>& value)
{
    std::string name = caption;
    std::erase(name, ' ');
    const Element words = Column({
        kit::Paragraph(std::move(caption), 32).Height(40).Align(Anchor::Left),
        NameLabel(value, 50).Name(name),
    });
    return Row({kit::Icon(std::move(icon), 88), words.FillWidth()})
        .Background("kit/inset")
        .Size(378, 132)
        .Padding(18, 0)
        .Gap(14);
}

std::string Members(int count)
{
    return fmt::format("Members: {}/{}", count, Backend::Limits::TEAM_SIZE);
}

std::string LivesReceived(int count)
{
    return fmt::format("{}/{}", count, Backend::Limits::LIVES_PER_REQUEST);
}

std::string OwnCountry()
{
    const std::string country = PlayerData::Instance->GetCachedCountry();
    return country.empty() ? std::string(Backend::DEFAULT_COUNTRY) : country;
}

float DialogListHeight(float rest)
{
    return std::clamp(Camera::CanvasSize().y - rest, 480.0f, 1100.0f);
}

void Bounce(const Component& owner, Node& node)
{
    CompleteTweens(&node);
    owner.Animate(node).ScaleX(1, 0.3).Relative().Eased(GlobalAssets::buttonXEase);
    owner.Animate(node).ScaleY(1, 0.3).Relative().Eased(GlobalAssets::buttonYEase);
}

} // namespace SocialParts
