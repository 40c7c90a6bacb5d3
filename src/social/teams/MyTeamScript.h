#pragma once

#include "core/kit/Kit.h"
#include "online/packets/ServerSnapshot.h"
#include "social/common/Wire.h"

/// The card of the player's own team, with the button that asks for lives.
class MyTeamScript : public Component {
public:
    /// Shows the cached team.
    void LoadValues();
    void UpdateRequestLives();
    void ToggleConnected(bool toggle);

private:
    void Build() override;
    void OnCreated() override;
    void InfoClicked();
    void RequestHelpClicked();
    void OnHelpRequested(const Wire::BackendUser& reply);
    void OnServerSnapshot(const Wire::ServerSnapshot& serverSnapshot);

    Ref<Text> teamName;
    Ref<Text> members;
    Ref<Image> teamFlag;
    Ref<Node> connectedWrapper;
    Ref<Node> disconnectedWrapper;
    Ref<Text> askLivesText;
    Ref<ButtonBase> requestLivesButton;
    Ref<ParticleSystem> askLivesPS;
};
