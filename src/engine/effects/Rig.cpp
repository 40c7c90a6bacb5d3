/*
 * Animates a tree of bones from named clips. Building a `State` turns the names of parents and
 * tracks into indexes, so bad names throw there and not while drawing. `Update` merely moves the
 * clock and steps through the queue. `Draw` then works out the whole pose anew from the rest pose
 * and the current time, and carries transforms and alpha from parent to child in one pass over the
 * bones.
 */
#include "engine/effects/Rig.h"

#include "engine/draw/Painter.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr int NO_PARENT = -1;

struct Pose {
    Vec2 position;
    Vec2 scale;
    float rotation = 0;
    float alpha = 1;

    // Several tracks may move one bone. Their offsets add up and their scales multiply, but for
    // alpha the last track listed wins.
    void Apply(RigData::Channel channel, float value)
    {
        switch (channel) {
        case RigData::Channel::X: position.x += value; break;
        case RigData::Channel::Y: position.y += value; break;
        case RigData::Channel::Rotation: rotation += value; break;
        case RigData::Channel::Scale: scale *= value; break;
        case RigData::Channel::ScaleX: scale.x *= value; break;
        case RigData::Channel::ScaleY: scale.y *= value; break;
        case RigData::Channel::Alpha: alpha = value; break;
        }
    }

    Affine ToParent() const
    {
        // The y axis is the x axis turned a quarter counter-clockwise, so the scales stretch the
        // bone along its own turned axes.
        const Vec2 along = UnitVector(rotation);
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }
};

// `parent` is an index into the same list and lies below the joint's own. `toWorld` and the
// inherited alpha are filled in by `Draw`.
struct Joint {
    int parent = NO_PARENT;
    Sprite sprite;
    Pose pose;
    Affine toWorld;
};

struct Playback {
    std::size_t clip = 0;
    bool loops = false;
};

template <class Items>
int IndexOfName(const Items& items, std::string_view name, std::string_view kind)
{
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    if (found == items.end()) {
        throw std::invalid_argument(fmt::format("The rig has no {} \"{}\"", kind, name));
    }
    return static_cast<int>(found - items.begin());
}

// Needs at least one key, sorted by time. Before the first key its value holds, and after the last
// key that one's. Between keys at 1 and 3, time 2 is halfway, bent by the later key's ease.
float Sample(const std::vector<RigData::Key>& keys, float time)
{
    // Finds the first key strictly later than `time`. Of two keys at one time the second therefore
    // becomes `last`, which makes the jump, and the division below never meets a zero gap.
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigData::Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const RigData::Key& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    return Lerp(last.value, next->value, Curve(next->ease)((time - last.time) / (next->time - last.time)));
}

} // namespace

struct Rig::State {
    explicit State(RigData rigData);

    Playback Find(std::string_view clip, bool loops) const;
    void Advance(float seconds);
    void StrikePose();

    RigData data;
    std::vector<Joint> joints;
    /// For each clip, the bone that each of its tracks moves.
    std::vector<std::vector<int>> trackBones;

    std::optional<Playback> current;
    std::vector<Playback> queue;
    float time = 0;
    bool playing = false;
};

Rig::State::State(RigData rigData) : data(std::move(rigData))
{
    for (const RigData::Bone& bone : data.bones) {
        // Covers just the bones already turned into joints, so a bone that names itself or a later
        // one as its parent throws. `Draw` relies on parents coming first.
        const std::span earlier(data.bones.data(), joints.size());
        joints.push_back(
            {bone.parent.empty() ? NO_PARENT : IndexOfName(earlier, bone.parent, "earlier bone"), Sprite(bone.sprite)});
    }
    for (const RigData::Clip& clip : data.clips) {
        // Kept in step with `data.clips` and their tracks, so one pair of indexes serves both.
        std::vector<int>& bones = trackBones.emplace_back();
        for (const RigData::Track& track : clip.tracks) {
            bones.push_back(IndexOfName(data.bones, track.bone, "bone"));
        }
    }
}

Playback Rig::State::Find(std::string_view clip, bool loops) const
{
    return {static_cast<std::size_t>(IndexOfName(data.clips, clip, "clip")), loops};
}

// Needs a current clip, which `playing` implies. A long frame may run through several short clips
// in the queue.
void Rig::State::Advance(float seconds)
{
    time += seconds;
    while (time >= data.clips[current->clip].duration) {
        const float duration = data.clips[current->clip].duration;
        // With nothing queued, a loop wraps, so 2.5 in a clip of 1 becomes 0.5. A clip that
        // doesn't loop stops at its duration and holds its last pose.
        if (queue.empty()) {
            playing = current->loops;
            time = playing && duration > 0 ? std::fmod(time, duration) : duration;
            return;
        }
        // The surplus carries over: 1.3 in a clip of 1 starts the next at 0.3. A queued clip also
        // ends a looping one when its present round is over.
        time -= duration;
        current = queue.front();
        queue.erase(queue.begin());
    }
}

void Rig::State::StrikePose()
{
    // `Apply` builds on what is there and `Draw` overwrites alpha with the inherited one, so
    // without this reset changes would pile up from frame to frame.
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const RigData::Bone& bone = data.bones[i];
        joints[i].pose = {bone.position, Vec2(bone.scale), bone.rotation, bone.alpha};
    }
    if (!current) {
        return;
    }
    const auto& tracks = data.clips[current->clip].tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!tracks[i].keys.empty()) {
            joints[trackBones[current->clip][i]].pose.Apply(tracks[i].channel, Sample(tracks[i].keys, time));
        }
    }
}

Rig::Rig(RigData data) : state(std::make_unique<State>(std::move(data))) {}

Rig::~Rig() = default;

void Rig::SetData(RigData data)
{
    // The new state is complete before the old one is let go, so data that throws leaves the rig
    // as it was.
    state = std::make_unique<State>(std::move(data));
}

void Rig::Play(std::string_view clip, bool loops)
{
    // An unknown name throws before anything is changed, and the present clip plays on.
    state->current = state->Find(clip, loops);
    state->queue.clear();
    state->time = 0;
    state->playing = true;
}

void Rig::Queue(std::string_view clip, bool loops)
{
    // A clip that has ended and only holds its pose doesn't count as playing, so the new one
    // starts at once.
    if (state->playing) {
        state->queue.push_back(state->Find(clip, loops));
    } else {
        Play(clip, loops);
    }
}

bool Rig::IsPlaying() const
{
    return state->playing;
}

std::string_view Rig::CurrentClip() const
{
    // An ended clip is still reported. The view points into the rig's own data and doesn't outlive
    // `SetData` or the rig.
    return state->current ? std::string_view(state->data.clips[state->current->clip].name) : std::string_view();
}

void Rig::Update()
{
    if (state->playing) {
        state->Advance(Time::Delta() * timeScale);
    }
}

void Rig::Draw(Painter& painter)
{
    state->StrikePose();
    for (std::size_t i = 0; i < state->joints.size(); ++i) {
        const RigData::Bone& bone = state->data.bones[i];
        Joint& joint = state->joints[i];
        // Already brought up to date in this pass, because parents have lower indexes.
        const Joint* parent = joint.parent == NO_PARENT ? nullptr : &state->joints[joint.parent];
        joint.toWorld = (parent ? parent->toWorld : GetNode().LocalToWorld()) * joint.pose.ToParent();
        // Clamped first, as keys may lead outside 0 to 1. A parent at 0.5 and a child at 0.5 give
        // 0.25, which the child's own children inherit in turn.
        joint.pose.alpha = Clamp01(joint.pose.alpha) * (parent ? parent->pose.alpha : 1);

        painter.SetSpace(joint.toWorld);
        // An additive bone stays additive; the others follow the blend of the whole graphic.
        painter.SetBlend(bone.blend == Blend::Additive ? bone.blend : blend);
        painter.Draw(joint.sprite, Rect::Around(bone.spriteOffset, joint.sprite.Size()),
                     color * bone.tint.WithAlpha(bone.tint.a * joint.pose.alpha));
    }
}
