#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class MenuTopPanel : public Component {
public:
    void SetInfiniteLivesMode(bool) {}
};
