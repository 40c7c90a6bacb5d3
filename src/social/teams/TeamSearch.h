#pragma once

#include "core/kit/Kit.h"

class LeaderboardsContents_Teams;
class TextField;

/// Finds teams by name. A search shows no spinner, and is free of the refill lock.
class TeamSearch : public Component {
    void Build() override;
    void OnCreated() override;
    void Search();

    Ref<TextField> input;
    Ref<LeaderboardsContents_Teams> contents;
    Ref<Node> hint;
};
