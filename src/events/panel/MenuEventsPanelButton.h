#pragma once

#include "core/kit/Kit.h"

/// Waiting, ready, in progress, and ready after a video.
enum class MenuEventsPanelButtonColor { GREY, GREEN, PINK, PURPLE };

/// The button of an entry in the events panel. It sparkles and jumps while its colour says that something is ready.
class MenuEventsPanelButton : public Component {
public:
    explicit MenuEventsPanelButton(ui::Element face) : face(std::move(face)) {}

    void SetColor(MenuEventsPanelButtonColor color);
    void SetText(std::string_view text) { buttonText->SetText(text); }
    void HideParticles() { greenPS->SetActive(false); }

private:
    void Build() override;
    void ToggleJumpAnimation(bool toggle);

    ui::Element face;
    Ref<Node> button;
    Ref<Text> buttonText;
    Ref<Node> jumpWrapper;
    Ref<ParticleSystem> greenPS;
    Sequence jumpSequence;
};
