/*
 * Pairs the row with the dialog that lists it: a row shows one country name and reports a tap to
 * the dialog among its parents.
 */
#pragma once

#include "core/kit/List.h"
#include "social/profile/ProfileChangeDialog.h"

/// A row of the country picker.
class ChooseCountryUIEntry : public Component {
public:
    static constexpr float HEIGHT = 130;

    void Fill(const std::string& country);

private:
    void Build() override;
    void OnClick();

    Ref<Node> card;
    Ref<Text> countryName;
    Ref<Image> countryFlag;
    Ref<Node> currentMark;
};

/// Changes the country in whose ranking the player appears.
class ChooseCountryDialog : public ProfileChangeDialog {
public:
    // The dialog binds no messageSpot, so its messages are toasts at 10 percent of the screen.
    ChooseCountryDialog() : ProfileChangeDialog(10) {}

    void SelectButtonClicked(const std::string& countryName);

private:
    using List = kit::List<std::string, ChooseCountryUIEntry>;

    ui::Element Layout() override;
    void InAnimationEnded() override;

    Ref<List> chooseCountryScrollView;
};
