#pragma once

#include "engine/Core.h"
#include "online/packets/LevelPackets.h"

class Image;

/// One player's card among a level's high scores.
class LevelHighscoreEntry : public Component {
public:
    static constexpr Vec2 SIZE{260, 300};

    explicit LevelHighscoreEntry(Backend::DataStructures::LevelScoreData data) : data(std::move(data)) {}

    /// Everything that is seen of it, so that it can be lifted out of the strip.
    Ref<Node> wrapper;
    /// No picture is fetched before this is set, while the strip is still rushing past.
    bool initialized = false;

    void FetchPicture();
    void MarkAsOwn();

private:
    void Build() override;
    void OnFirstFrame() override;
    void CheckVisibility();
    void RequestPicture();

    Backend::DataStructures::LevelScoreData data;
    bool pictureLoaded = false;
    bool wasOnScreen = true;
    Ref<Node> card;
    Ref<Node> glow;
    Ref<Node> loading;
    Ref<Image> profilePicture;
};
