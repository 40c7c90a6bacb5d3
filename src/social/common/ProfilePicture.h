#pragma once

#include "core/kit/Kit.h"
#include "social/common/Wire.h"

/// A player's portrait. It shows the default until the picture of the player whom it shows *now* has arrived, so a
/// recycled row never gets a stranger's.
class ProfilePicture : public Component {
public:
    /// `Bind` finds its `ProfilePicture`.
    static ui::Element Element(float size);

    void Show(const Wire::BackendUser& user);

private:
    void Update() override;

    Ref<Image> image;
    /// Empty when no picture is due.
    std::string awaitedUserID;
};
