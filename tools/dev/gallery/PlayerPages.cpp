/*
 * Gives the gallery its pages for chests and rewards. A page is a name, a function that brings the
 * game to the state to be shown and, for the chest buttons, a save to start from. The reward views
 * are gathered in a dialog built here, so that one page shows cards and rows together.
 */
#include "dev/gallery/Gallery.h"
#include "player/chests/ChestPreviewDialog.h"
#include "player/rewards/RewardUI.h"
#include "player/rewards/RewardUIItem.h"

namespace {

template <class View>
ui::Element Showing(const ui::Element& view, const RewardItem& item)
{
    // The item is copied into the callback, which may run after the caller's temporary is gone.
    // The node itself has to carry a View.
    return view.Do([item](Node& node) { node.Get<View>()->Initialize(item); });
}

class RewardViews : public BaseDialog {
public:
    RewardViews() : BaseDialog({}) {}

private:
    ui::Element Layout() override
    {
        const ui::Element cards = ui::Row({
            Showing<RewardUI>(RewardUI::Card(), {RewardType::COINS, 140}),
            Showing<RewardUI>(RewardUI::Card(), {RewardType::LIFE_FULL, 1}),
            Showing<RewardUI>(RewardUI::Card(), {RewardType::COOKIE_POWER, 25}),
        });
        return ui::Column({
                              cards.Gap(40),
                              Showing<RewardUIItem>(RewardUIItem::Row(), {RewardType::BOWLING_BALL, 3}),
                              Showing<RewardUIItem>(RewardUIItem::Row(), {RewardType::LIFE_FULL, 1}),
                          })
            .Gap(40);
    }
};

Save WithStars(int level, int stars)
{
    return Save().AtLevel(level).WithCoins(1250).With(PlayerKeys::STAR_CHEST_CURRENT_STARS, stars);
}

const GalleryPages PAGES{
    {"ChestButton", [](Game&) {}, WithStars(127, 13)},
    {"ChestButton-ready", [](Game& game) { game.Advance(0.5); }, WithStars(30, 23)},
    {"ChestPreviewDialog-level", [](Game& game) { game.Open<ChestPreviewDialog>(ChestType::LEVEL_CHEST); }},
    {"ChestPreviewDialog-star", [](Game& game) { game.Open<ChestPreviewDialog>(ChestType::STAR_CHEST); }},
    {"RewardUI", [](Game& game) { game.Open<RewardViews>(); }},
};

} // namespace
