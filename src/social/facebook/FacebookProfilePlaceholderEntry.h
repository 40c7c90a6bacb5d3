#pragma once

#include "core/kit/Kit.h"

/// The player's own card, which stands in for the friends while nobody is logged in. It keeps itself up to date.
class FacebookProfilePlaceholderEntry : public Component {
    void Build() override;
    void OnCreated() override;
    void Refresh();

    Ref<Text> name;
    Ref<Text> currentLevel;
    Ref<Text> countryText;
    Ref<Image> flagImage;
};
