/*
 * Works out one value for each channel of the graph and writes them to the scene. A step runs
 * Begin, Set, BlendFromFrozen during a fade, Overlay for each overlay and then Show, all working
 * on `values`. Freeze, called when the state changes, keeps the last pose without overlays as the
 * start of the next fade. Placements are held relative to a rest, which Show works out anew when
 * other code has moved the target.
 */
#include "platform/animation/AnimatorPose.h"

using Property = AnimationClip::Property;

namespace {

// Undoes a factor, leaving an axis that was scaled to nothing as it is.
float Unscaled(float value, float factor, float before) {
    // A scale of 6 under a factor of 2 gives back 3. A factor of 0 leaves nothing to divide by, so
    // the earlier rest stands.
    return factor == 0 ? before : value / factor;
}

} // namespace

AnimatorPose::AnimatorPose(const AnimatorGraph& graph, SceneObject& root)
    : graph(graph), root(root), channels(graph.channels.size()), values(graph.channels.size()) {}

SceneObject* AnimatorPose::Target(size_t index) {
    Channel& channel = channels[index];
    // Looked up when first needed and again whenever the handle is empty. A newly found object has
    // a rest of its own, so the old one is dropped.
    if (!channel.target && root) {
        const std::string& name = graph.channels[index].target;
        channel.target = name.empty() ? root.Get() : root->FindChild(name);
        channel.hasRest = false;
    }
    SceneObject* target = channel.target.Get();
    if (target && !channel.hasRest)
        TakeRest(index, *target);
    return target;
}

void AnimatorPose::TakeRest(size_t index, SceneObject& target) {
    Channel& channel = channels[index];
    const AnimationClip::Track& track = graph.channels[index];
    channel.hasRest = true;
    switch (track.property) {
    case Property::Position:
        // `written` starts equal to the rest, so the first Show does not take the target's own
        // placement for an outside change.
        channel.rest = channel.written = target.LocalPosition();
        break;
    case Property::Rotation:
        channel.restRotation = channel.writtenRotation = target.LocalRotation();
        break;
    case Property::Scale:
        channel.rest = channel.written = target.LocalScale();
        break;
    case Property::Active:
        channel.rest = channel.written = {target.IsActiveSelf() ? 1.0f : 0.0f, 0, 0};
        break;
    case Property::Value:
        channel.rest = channel.written = {track.value->readRest(target), 0, 0};
        break;
    }
    // Must come after the rest is stored, because for flags and numbers Neutral returns that rest.
    channel.applied = Neutral(index);
}

Vec3 AnimatorPose::Neutral(size_t index) const {
    switch (graph.channels[index].property) {
    case Property::Position:
    case Property::Rotation:
        return {};
    case Property::Scale:
        return Vec3::one;
    case Property::Active:
    case Property::Value:
        // Flags and numbers are written as they are, not relative to a rest, so doing nothing to
        // them means the rest itself.
        return channels[index].rest;
    }
    return {};
}

void AnimatorPose::Begin() {
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = Neutral(i);
}

void AnimatorPose::Set(const AnimatorGraph::Part& part, float time) {
    const auto& tracks = part.clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i)
        values[part.channels[i]] = tracks[i].curve.Evaluate(time);
    // Saved before the overlays are added. If they were part of it, a later fade would count them
    // twice.
    base = values;
}

void AnimatorPose::BlendFromFrozen(float weight) {
    if (frozen.size() != values.size())
        return;
    // Angles are mixed as plain numbers, so a fade from 350 to 10 turns back through 180. A flag
    // going from 0 to 1 switches on once the fade is past its middle.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = Lerp(frozen[i], values[i], weight);
    // A fade that is interrupted then continues from the mixed pose and does not jump.
    base = values;
}

void AnimatorPose::Freeze() {
    if (base.empty()) { // Nothing was shown yet: the fade starts from rest.
        Begin();
        base = values;
    }
    frozen = base;
}

void AnimatorPose::Overlay(const AnimatorGraph::Part& part, float time) {
    const auto& tracks = part.clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        Vec3& value = values[part.channels[i]];
        const Vec3 layer = tracks[i].curve.Evaluate(time);
        switch (tracks[i].property) {
        case Property::Scale:
            value = value * layer;
            break;
        case Property::Active:
            // Flags cannot add up, so the last overlay that drives one decides.
            value = layer;
            break;
        case Property::Value:
            value.x += layer.x;
            break;
        default:
            value += layer;
        }
    }
}

void AnimatorPose::Show() {
    for (size_t i = 0; i < values.size(); ++i) {
        SceneObject* target = Target(i);
        if (!target)
            continue;
        Channel& channel = channels[i];
        const Vec3 value = values[i];
        switch (graph.channels[i].property) {
        case Property::Position:
            // With a rest of 1 and an offset of 2, 3 is written. If other code then moves the
            // target to 10, the rest becomes 10 - 2 = 8, and the same offset leaves it at 10.
            if (target->LocalPosition() != channel.written)
                channel.rest = target->LocalPosition() - channel.applied;
            channel.written = channel.rest + value;
            target->SetLocalPosition(channel.written);
            break;
        case Property::Rotation:
            // The clip's turn is multiplied on the right, about the target's own axes, so its
            // inverse must be applied on the right too.
            if (target->LocalRotation() != channel.writtenRotation)
                channel.restRotation = target->LocalRotation() * Quat::Euler(channel.applied).Inverse();
            channel.writtenRotation = (channel.restRotation * Quat::Euler(value)).Normalized();
            target->SetLocalRotation(channel.writtenRotation);
            break;
        case Property::Scale: {
            const Vec3 now = target->LocalScale();
            if (now != channel.written)
                channel.rest = {Unscaled(now.x, channel.applied.x, channel.rest.x),
                                Unscaled(now.y, channel.applied.y, channel.rest.y),
                                Unscaled(now.z, channel.applied.z, channel.rest.z)};
            channel.written = channel.rest * value;
            target->SetLocalScale(channel.written);
            break;
        }
        case Property::Active:
            target->SetActive(value.x > 0.5f);
            break;
        case Property::Value:
            // Compared with the last value written, not with what the target now holds, so the
            // setter runs only when the animated number changes.
            if (value != channel.written) {
                channel.written = value;
                graph.channels[i].value->set(*target, value.x);
            }
            break;
        }
        // The next Show needs this to separate the rest from the clip's share.
        channel.applied = value;
    }
}
