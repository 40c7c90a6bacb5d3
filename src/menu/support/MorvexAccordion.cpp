#include "menu/support/MorvexAccordion.h"

#include "engine/ui/ScrollView.h"
#include "online/packets/SupportPackets.h"

namespace {

constexpr float FOLDED_HEIGHT = 108;
/// What an open row needs besides its answer.
constexpr float OPEN_HEIGHT = 208;
constexpr float ANSWER_INDENT = 28;
/// The arrow is drawn pointing left, so these are right and down.
constexpr float FOLDED_ANGLE = -180;
constexpr float OPEN_ANGLE = -270;
constexpr double FADE_TIME = 0.2;
constexpr double SCROLL_TIME = 0.5;

} // namespace

Tween MorvexAccordionElement::Show()
{
    const float answerHeight = message->PreferredSize(message->GetNode().Size().x).y;
    const Tween growth = TurnTo(true, answerHeight + OPEN_HEIGHT, 0.2);
    Animate(message).Fade(1, FADE_TIME).Delayed(growth.Duration());
    return growth;
}

Tween MorvexAccordionElement::Hide()
{
    const Tween shrinking = TurnTo(false, FOLDED_HEIGHT, 0.3);
    Animate(message).Fade(0, FADE_TIME);
    return shrinking;
}

void MorvexAccordionElement::Build()
{
    const ui::Element title = kit::Heading(question, 36).Wrap().Align(ui::Anchor::Left).Fill();
    const ui::Element pointer = kit::Icon("icons/arrow_left", 52).Tint(kit::ShadesOf(Tone::Orange).body);
    ui::Mount(GetNode(), ui::Row({title, pointer.Rotate(FOLDED_ANGLE).Bind(arrow)})
                             .FillWidth()
                             .Height(FOLDED_HEIGHT)
                             .Padding({ANSWER_INDENT, 2, 20, 12})
                             .Dock(ui::Anchor::Top));
    ui::Mount(GetNode(), kit::Paragraph(answer, 40)
                             .Name("Answer")
                             .Align(ui::Anchor::TopLeft)
                             .Margin({ANSWER_INDENT, 0, ANSWER_INDENT, 0})
                             .Dock(ui::Anchor::Top, {0, -FOLDED_HEIGHT - 30})
                             .Bind(message));
    ui::Mount(GetNode(),
              kit::Divider().Margin({ANSWER_INDENT, 0, ANSWER_INDENT, 0}).Dock(ui::Anchor::Top, {0, -FOLDED_HEIGHT}));
    message->SetAlpha(0);
    GetNode().Get<ui::LayoutBox>()->height = FOLDED_HEIGHT;
    GetNode().clips = true;
}

Tween MorvexAccordionElement::TurnTo(bool showing, float height, double seconds)
{
    isShowing = showing;
    KillTweens(this);
    KillTweens(message);
    KillTweens(arrow);
    Animate(arrow).Rotate(showing ? OPEN_ANGLE : FOLDED_ANGLE, 0.4);
    return Animate(*this).Float(GetNode().Size().y, height, seconds,
                                [this](float value) { GetNode().Get<ui::LayoutBox>()->height = value; });
}

void MorvexAccordion::Fill(const Backend::DataStructures::MorvexFaq& faq)
{
    scrollViewContent->DestroyChildren();
    elements.clear();
    for (const auto& entry : faq.faq) {
        if (entry.isHeading) {
            kit::Label(entry.title.Str(), 54).Margin({12, 18, 12, 4}).Build(*scrollViewContent);
            continue;
        }
        Node& row = kit::ListRow({})
                        .Name("Question")
                        .With<MorvexAccordionElement>(entry.title.Str(), entry.message.Str())
                        .OnClick(this, [this, index = elements.size()] { ElementClicked(index); })
                        .Build(*scrollViewContent);
        elements.emplace_back(row.Get<MorvexAccordionElement>());
    }
    scrollView->FitContent();
    scrollView->SetOffset(0);
}

void MorvexAccordion::Build()
{
    const ui::Element rows = ui::Column().FillWidth().Padding(16).Gap(10).Bind(scrollViewContent);
    ui::Mount(GetNode(), ui::Scroll(rows).Bind(scrollView));
}

void MorvexAccordion::ElementClicked(std::size_t index)
{
    MorvexAccordionElement& element = *elements.at(index);
    const Tween resizing = element.IsShowing() ? element.Hide() : element.Show();
    resizing.OnUpdate([this] { scrollView->FitContent(); });
    if (index == 0) {
        Timeline().At(0.3, [this] { scrollView->ScrollTo(0, SCROLL_TIME); });
    } else if (index == elements.size() - 1) {
        // Where the list ends is only known once the row has its height.
        resizing.OnComplete([this] { scrollView->ScrollTo(scrollView->MaxOffset(), SCROLL_TIME); });
    }
}
