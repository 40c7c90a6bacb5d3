#pragma once

#include "engine/ui/Element.h"

class ButtonBase;

/// Asks a new player to accept the terms. Its node is a canvas.
class TermsOfUse : public Component {
public:
    bool Accepted() const { return accepted; }

private:
    void Build() override;
    ui::Element Notice();
    void IAgreeClicked();

    Ref<ButtonBase> button;
    bool accepted = false;
};
