#pragma once

#include "engine/Core.h"
#include "online/packets/LevelPackets.h"

class LevelHighscoreEntry;
class ParticleSystem;
class ScrollView;

/// A level's high scores in a row, into which the player's own card drops.
class HighscoresStrip : public Component {
public:
    static constexpr Vec2 SIZE{780, 330};

    /// One of the rows must be the player's own, whose rank is remembered for next time.
    void Initialize(std::vector<Backend::DataStructures::LevelScoreData> rows);
    void Play(Action onSettled);

private:
    void Mount(std::span<const Backend::DataStructures::LevelScoreData> rows);
    void ShowRankChange(int gained);
    void LandOwnEntry();
    void FetchNearbyPictures();
    void Settle();
    void PopIn(Node& part, double delay);
    void GoToElement(int index);
    LevelHighscoreEntry& Own() const { return *highscoresEntries[localUserHighscoreIndex]; }

    std::vector<Ref<LevelHighscoreEntry>> highscoresEntries;
    int localUserHighscoreIndex = 0;
    Ref<ScrollView> highscoresScroll;
    Ref<Node> highscoresContent;
    Ref<Node> rankChange;
    Ref<Node> meButton;
    Ref<Node> top1Button;
    Ref<ParticleSystem> stars;
    Ref<ParticleSystem> ring;
    Tween glide;
};
