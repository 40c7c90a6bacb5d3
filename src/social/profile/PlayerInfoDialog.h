#pragma once

#include "core/dialogs/BaseDialog.h"
#include "social/common/Wire.h"

class ProfilePicture;

/// Any player's card. The name, country and level are those of the row that opened it; the rest is asked for.
class PlayerInfoDialog : public BaseDialog {
public:
    PlayerInfoDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

    void Initialize(const Wire::BackendUser& player);

private:
    ui::Element Layout() override;
    ui::Element Body();
    void InAnimationEnded() override;
    void OnPlayerInfo(const Wire::PlayerInfoResponse& reply);
    void TeamInfoClicked();

    Wire::BackendUser user;
    Ref<Text> name;
    Ref<Text> countryText;
    Ref<Text> level;
    Ref<Text> totalStars;
    Ref<Text> lastSeen;
    Ref<Text> worldRank;
    Ref<Text> countryRank;
    Ref<Text> heavenTrialStarsTotal;
    Ref<Text> userIDText;
    Ref<ProfilePicture> profileImage;
    Ref<Image> countryFlagImage;
    Ref<Image> countryFlag2Image;
    Ref<Node> wrapper;
    Ref<Node> loading;
    Ref<Node> teamInfoButton;
};
