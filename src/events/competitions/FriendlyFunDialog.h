#pragma once

#include "events/competitions/CompetitionDialog.h"

namespace Backend::DataStructures {
struct BackendUser;
struct FriendlyFunGroupUsers;
} // namespace Backend::DataStructures

/// The friendly fun: how far the group has come towards its three gifts, and what each member has added.
class FriendlyFunDialog : public CompetitionDialog {
    ui::Element Layout() override;
    ui::Element GiftTrack();
    void OnAwake() override;
    void InAnimationStarted() override;
    void LoadGroup() override;
    void SetLoading(bool loading);
    void OnGroupReceived(const Backend::DataStructures::FriendlyFunGroupUsers& group);
    void ShowProgress(int scoreAchieved, int scoreRequired);
    void Fill(std::vector<Backend::DataStructures::BackendUser> users);

    Ref<Node> headerImage;
    Ref<Slider> progress;
    Ref<Text> scoreText;
    std::array<Ref<Image>, 3> giftIcons;
    Ref<ParticleSystem> giftIcon3PS;
    Ref<Node> contentTransform;
    Ref<Node> loadingGameobject;
};
