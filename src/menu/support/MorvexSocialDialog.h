#pragma once

#include "core/dialogs/BaseDialog.h"

#include <array>

class MorvexAccordion;
namespace Backend::DataStructures {
struct MorvexFaq;
}

enum class SocialMenuType { START, FAQ, CONTACT };

/// Support: the maker's links, the FAQ and the contact form.
class MorvexSocialDialog : public BaseDialog {
public:
    MorvexSocialDialog()
        : BaseDialog({.animation = DialogAnimationType::MOVE_BOT, .inTime = 1, .outTime = 0.3, .hidesOnBack = true})
    {}

private:
    struct Panel {
        Ref<Node> tab;
        Ref<Node> content;
    };

    ui::Element Layout() override;
    ui::Element FaqPanel();
    void OnAwake() override { OpenMenu(SocialMenuType::FAQ); }
    void InAnimationEnded() override;

    void OpenMenu(SocialMenuType type);
    void FetchFaq();
    void OnFaqReceived(const Backend::DataStructures::MorvexFaq& answer);
    void Fill(const Backend::DataStructures::MorvexFaq& faq);

    std::array<Panel, 3> panels;
    Ref<MorvexAccordion> accordion;
    Ref<Node> loading;
};
