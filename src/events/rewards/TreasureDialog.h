#pragma once

#include "events/rewards/OpeningDialog.h"
#include "player/rewards/RewardItem.h"

#include <span>

/// An opening that draws and pays its rewards at Open, and that a touch speeds up.
class TreasureDialog : public OpeningDialog {
protected:
    using OpeningDialog::OpeningDialog;

    /// Where the cards come to rest, as fractions of the screen.
    static constexpr Vec2 THREE_HOOKS[] = {{0.8f, 0.65f}, {0.5f, 0.67f}, {0.2f, 0.65f}};

    /// A stage with the treasure in the middle, and one card for each hook.
    ui::Element TreasureStage(const ui::Element& treasure, std::span<const Vec2> hooks, float cardScale = 1);
    /// Colours the light behind the treasure, and lets it grow.
    void Illuminate(Tone tone, double seconds);
    /// A timeline that a touch speeds up.
    Sequence SkippableTimeline();
    /// The timeline of the entry, which offers Open after a second.
    Sequence Entry();

    struct Pace {
        double firstCard;
        double cardInterval;
        double claim;
    };
    /// The timeline of the opening, with the flights of the cards and the offer of Claim.
    Sequence Deal(const RewardItems& rewards, const Pace& pace);
    /// Sets off the burst of the opening.
    void Blow();
    virtual void SkipClicked();

    Ref<Node> giftWrapper;
    /// Whether the treasure leaves after the cards, or stays until the dialog goes.
    bool treasureLeaves = true;

private:
    struct Slot {
        Ref<RewardUI> card;
        Ref<Node> hook;
    };

    void Update() override;
    void Claim() override;
    void Reveal(std::size_t index);

    std::vector<Slot> slots;
    std::vector<Sequence> sequences;
    Ref<Node> middlePositionHook;
    Ref<Node> glowsWrapper;
    Ref<Node> blow;
    Ref<ParticleSystem> blowStarsPS;
};
