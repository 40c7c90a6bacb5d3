#pragma once

#include "online/backend/API.h"
#include "social/common/ProfilePicture.h"
#include "social/common/RankedRow.h"
#include "social/leaderboards/LeaderboardsContents.h"

/// A friend, under the name that the social network knows.
class FacebookProfileUIEntry : public PlayerRow {
public:
    /// The profile must have its `backendUser`.
    void Fill(const Wire::FacebookCredentials& profile);

private:
    void Build() override;

    Ref<ProfilePicture> picture;
    Ref<Text> levelNumber;
    Ref<Text> crownsText;
};

/// The friends who play too or, while nobody is logged in, the invitation to log in.
class LeaderboardsContents_Facebook : public LeaderboardsContentsOf<Wire::FacebookCredentials, FacebookProfileUIEntry> {
public:
    LeaderboardsContents_Facebook() : LeaderboardsContentsOf("None of your friends plays yet.\nInvite them!") {}

    void ShowPlaceholder();
    bool ShowsPlaceholder() const { return placeholderPanel->IsActiveSelf(); }
    /// Loading takes the placeholder's place too.
    void SetLoading(bool loading) override;
    /// Fills the panel with a successful reply, if the panel is still there and the player still logged in.
    Backend::API::Completion<Wire::FacebookCredentialsList> Receiver();

private:
    void Build() override;

    Ref<Node> placeholderPanel;
    Ref<Node> fbCoinsClaimedWrapper;
    Ref<Node> fbCoinsNotClaimedWrapper;
};
