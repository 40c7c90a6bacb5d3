#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A tree of pictures and the clips that move it. Lengths are in the node's units.
struct RigData {
    /// Bones are drawn in the order listed, and come after their parents.
    struct Bone {
        std::string name;
        /// Empty for a root.
        std::string parent;
        /// Empty for a bone that only carries others.
        std::string sprite;
        /// Of the joint, from the parent's joint.
        Vec2 position;
        /// Of the picture's centre, from the joint.
        Vec2 spriteOffset;
        float scale = 1;
        float rotation = 0;
        /// Inherited by the children.
        float alpha = 1;
        Color tint;
        Blend blend = Blend::Alpha;
    };

    /// Position and rotation add to the bone's rest pose, scales multiply it, and alpha replaces it.
    enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

    struct Key {
        float time = 0;
        float value = 0;
        /// How the value arrives from the key before. Two keys at one time make a jump.
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        std::string bone;
        Channel channel = Channel::X;
        std::vector<Key> keys;
    };

    struct Clip {
        std::string name;
        float duration = 1;
        std::vector<Track> tracks;
    };

    std::vector<Bone> bones;
    std::vector<Clip> clips;
};

/// Plays the clips of a `RigData`, and holds the last pose of one that has ended. Unknown names throw.
class Rig : public Graphic {
public:
    explicit Rig(RigData data = {});
    ~Rig() override;

    float timeScale = 1;

    /// Swaps the whole rig, and stops.
    void SetData(RigData data);
    void Play(std::string_view clip, bool loops = false);
    /// Plays a clip once the present one has ended.
    void Queue(std::string_view clip, bool loops = false);
    bool IsPlaying() const;
    std::string_view CurrentClip() const;

    void Draw(Painter& painter) override;

private:
    struct State;

    void Update() override;

    std::unique_ptr<State> state;
};
