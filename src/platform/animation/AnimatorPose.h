#pragma once

#include "platform/animation/AnimatorGraph.h"

// The values that an animator gives each channel of its graph in one step, and how they reach the objects.
//
// Each channel remembers the rest of what it drives, and what it last wrote there. When it finds something else
// written since, other code has moved the target, and the rest moves with it.
class AnimatorPose {
public:
    AnimatorPose(const AnimatorGraph& graph, SceneObject& root);

    // Every channel at rest.
    void Begin();
    // Sets the channels of a state's clip to their values at `time`.
    void Set(const AnimatorGraph::Part& part, float time);
    // Blends from the pose that was held at Freeze, by 0 (all of that) to 1 (none of it).
    void BlendFromFrozen(float weight);
    void Freeze();
    // Adds the channels of an overlay's clip at `time`: offsets, angles and numbers add up, scales multiply.
    void Overlay(const AnimatorGraph::Part& part, float time);
    void Show();

private:
    struct Channel {
        Handle<SceneObject> target;
        bool hasRest = false;
        Vec3 rest; // A position, angles, a scale, or a flag or number in x.
        Quat restRotation;
        Vec3 written;
        Quat writtenRotation;
        Vec3 applied; // What the channel last added to its rest.
    };

    SceneObject* Target(size_t index);
    void TakeRest(size_t index, SceneObject& target);
    Vec3 Neutral(size_t index) const;

    const AnimatorGraph& graph;
    Handle<SceneObject> root;
    std::vector<Channel> channels;
    std::vector<Vec3> values, base, frozen;
};
