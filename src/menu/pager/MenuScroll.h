#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
enum class MenuModuleType { SHOP };

class MenuScroll : public Component {
public:
    static inline Ref<MenuScroll> Instance;

    void MoveTo(MenuModuleType, bool) {}
};
