#pragma once

#include "core/kit/Kit.h"
#include "core/kit/List.h"

/// A list that comes from the backend: it shows a spinner in place of its rows while it loads, and knows when it
/// was last asked for.
class LeaderboardsContents : public Component {
public:
    /// In seconds of running time.
    static constexpr double DEFAULT_REFILL_LOCK_DURATION = 60;

    virtual void SetLoading(bool loading);
    bool IsReadyToRefill() const { return Time::Now() > previousFillTime + DEFAULT_REFILL_LOCK_DURATION; }
    void SetPreviousRefillTime(double time) { previousFillTime = time; }

protected:
    /// For a subclass's `Build`.
    void MountList(const ui::Element& list);

private:
    Ref<Node> contentHolder;
    Ref<Node> spinner;
    double previousFillTime = 0;
};

/// The panel for one kind of item; see `kit::List` for what `View` needs.
template <class Item, class View>
class LeaderboardsContentsOf : public LeaderboardsContents {
public:
    using List = kit::List<Item, View>;

    Ref<List> list;

    /// An empty list leaves the spinner as it is.
    void Fill(std::vector<Item> items)
    {
        if (!items.empty()) {
            SetLoading(false);
        }
        list->SetItems(std::move(items));
    }

protected:
    void Build() override { MountList(List::Element().Bind(list)); }
};
