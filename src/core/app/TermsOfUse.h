#pragma once

#include "engine/ui/Element.h"

class ButtonBase;

/// Asks a new player to accept the terms. Its node is a canvas.
class TermsOfUse : public Component {
public:
    /// From the tap on the button until the screen is the plain title again.
    static constexpr double LEAVING_TIME = 0.4;

    bool Accepted() const { return accepted; }

private:
    void Build() override;
    ui::Element Notice();
    void IAgreeClicked();

    Ref<Node> splash;
    Ref<Node> notice;
    Ref<ButtonBase> button;
    bool accepted = false;
};
