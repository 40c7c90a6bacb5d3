/*
 * Declares a sheet that ends in a token or in nothing. As that is more than a yes or no, it keeps
 * a callback of its own and does not use QuestionSheet.
 */
#pragma once

#include "online/packets/SocialPackets.h"
#include "online/sheets/Sheet.h"
#include "services/social/SocialNetwork.h"

// Only a Ref is held here, so the full type is left to the source file.
class TextField;

/// Asks for a name, and gets that test account's token from the backend's stand-in identity provider.
class TestAccountSheet : public Sheet {
public:
    using OnAnswer = std::function<void(const std::optional<services::SocialToken>&)>;

    explicit TestAccountSheet(OnAnswer onAnswer) : onAnswer(std::move(onAnswer)) {}

private:
    ui::Element Layout() override;
    void OnCreated() override;
    void Cancel() override { Answer(std::nullopt); }
    void ContinueClicked();
    void OnReply(const Backend::DataStructures::StandInLoginResponse& reply);
    void Refuse(const std::string& reason);
    void Answer(const std::optional<services::SocialToken>& token);

    OnAnswer onAnswer;
    Ref<TextField> nameField;
    Ref<Text> statusText;
    // True while a request is under way. A refusal clears it; after a success it stays set, as the
    // sheet closes.
    bool waiting = false;
};
