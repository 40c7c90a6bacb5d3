#pragma once

#include "core/kit/Kit.h"

#include <vector>

class ScrollView;
namespace Backend::DataStructures {
struct MorvexFaq;
}

/// A question that unfolds to show its answer.
class MorvexAccordionElement : public Component {
public:
    MorvexAccordionElement(std::string question, std::string answer)
        : question(std::move(question)), answer(std::move(answer))
    {}

    bool IsShowing() const { return isShowing; }
    /// Both return the change of height, for the list to follow.
    Tween Show();
    Tween Hide();

private:
    void Build() override;
    Tween TurnTo(bool showing, float height, double seconds);

    std::string question;
    std::string answer;
    Ref<Text> message;
    Ref<Node> arrow;
    bool isShowing = false;
};

/// The FAQ: headings and questions in a scrolling list.
class MorvexAccordion : public Component {
public:
    /// Replaces the rows, all folded.
    void Fill(const Backend::DataStructures::MorvexFaq& faq);

private:
    void Build() override;
    void ElementClicked(std::size_t index);

    Ref<ScrollView> scrollView;
    Ref<Node> scrollViewContent;
    std::vector<Ref<MorvexAccordionElement>> elements;
};
