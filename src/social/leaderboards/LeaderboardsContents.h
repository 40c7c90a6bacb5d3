#pragma once

#include "core/kit/Kit.h"
#include "core/kit/List.h"

/// A list that comes from the backend: it shows a spinner in place of its rows while it loads, as it does at
/// first, and knows when it was last asked for.
class LeaderboardsContents : public Component {
public:
    /// In seconds of running time.
    static constexpr double DEFAULT_REFILL_LOCK_DURATION = 60;

    /// For a dialog.
    LeaderboardsContents() = default;
    /// For a page of the menu. It shows `noResultsText` in place of an empty list.
    explicit LeaderboardsContents(std::string noResultsText) : noResultsText(std::move(noResultsText)) {}

    virtual void SetLoading(bool loading);
    bool IsReadyToRefill() const { return Time::Now() > previousFillTime + DEFAULT_REFILL_LOCK_DURATION; }
    void SetPreviousRefillTime(double time) { previousFillTime = time; }
    /// Whether the list should be asked for now. If so the refill lock starts, and so does the spinner unless there
    /// are rows to look at meanwhile.
    bool BeginLoad(bool force);

    void ShowNoResults();
    void HideNoResults();

protected:
    /// For a subclass's `Build`.
    void MountList(const ui::Element& list);

    Ref<Node> contentHolder;

private:
    void OnCreated() override;

    std::string noResultsText;
    Ref<RecyclingList> rows;
    Ref<Node> spinner;
    Ref<Node> noResults;
    double previousFillTime = 0;
};

/// The panel for one kind of item; see `kit::List` for what `View` needs.
template <class Item, class View>
class LeaderboardsContentsOf : public LeaderboardsContents {
public:
    using List = kit::List<Item, View>;
    using LeaderboardsContents::LeaderboardsContents;

    Ref<List> list;

    void Fill(std::vector<Item> items)
    {
        SetLoading(false);
        if (items.empty()) {
            ShowNoResults();
        } else {
            HideNoResults();
        }
        list->SetItems(std::move(items));
    }

    /// Forgets the rows, and waits for new ones.
    void Clear()
    {
        list->SetItems({});
        SetLoading(true);
    }

protected:
    void Build() override { MountList(List::Element().Bind(list)); }
};

/// A panel that takes the room left on a page.
template <class Panel, class... Args>
ui::Element PagePanel(Ref<Panel>& panel, Args... args)
{
    return ui::Stack().Fill().With<Panel>(args...).Bind(panel);
}
