#pragma once

#include "core/UpdateOrder.h"
#include "core/kit/Kit.h"

/// A screen of a local provider. It stands in for the device's own, so it lies over the game's dialogs, outlasts a
/// scene load and uses no tween, which a sync would kill.
class Sheet : public Component {
protected:
    virtual ui::Element Layout() = 0;
    /// The back key, or the cross.
    virtual void Cancel() = 0;

    /// A night-blue window with a cross, which sets it apart from the game's own.
    ui::Element Window(const std::string& title, const ui::Elements& content);
    /// Removes the sheet. False when that has been done already.
    bool Close();
    /// Seconds since it opened, which go on while the game is frozen.
    double Age() const { return Time::Uncapped() - openedAt; }

private:
    void Build() final;
    void Update() final;
    int UpdateOrder() const final { return UpdateOrder::SERVICE_SHEET; }

    Ref<Node> content;
    double openedAt = Time::Uncapped();
};

/// A sheet that ends in a yes or a no.
class QuestionSheet : public Sheet {
public:
    using OnAnswer = std::function<void(bool)>;

protected:
    explicit QuestionSheet(OnAnswer onAnswer) : onAnswer(std::move(onAnswer)) {}

    void Answer(bool yes);
    /// "Cancel", and a button for yes.
    ui::Element Choices(const std::string& yes);

private:
    void Cancel() final { Answer(false); }

    OnAnswer onAnswer;
};
