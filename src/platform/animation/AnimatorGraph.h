#pragma once

#include "platform/animation/AnimationClip.h"

class Animator;

// Code that goes with a state. All animators of a graph share it, so it keeps nothing of its own.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator) const {}
    virtual void OnStateUpdate(Animator& animator, float normalizedTime) const {}
    // Not given when deactivation resets the animator.
    virtual void OnStateExit(Animator& animator) const {}
};

struct AnimatorStateOptions {
    std::string trigger; // Leads here from any state, this one included.
    std::string next;    // Follows when the clip has played through.
    float blend = 0;     // Seconds of cross-fade, for both of the above.
    std::shared_ptr<const StateBehaviour> behaviour;
};

// Taken when all that it names holds. The first that can be taken wins, and one is taken in a step at most.
struct AnimatorTransition {
    std::string from; // Empty for any state. Without a trigger, that means any state but `to`.
    std::string to;
    std::string trigger;
    std::function<bool(const Animator&)> when; // For floats and bools.
    float exitTime = 0;                        // The normalized time that `from` must have reached.
    float blend = 0;                           // Seconds of cross-fade.
};

class AnimatorGraph;
using SharedAnimatorGraph = std::shared_ptr<const AnimatorGraph>;

// What an animator can play. Build it once and share it:
//
//     static const auto graph = AnimatorGraph()
//         .State("Rest")
//         .State("Snap", AnimationClip().Turn("lid", Vec3Curve::Shake(0.4f, {30, 0, 0})),
//                {.trigger = "Poke", .next = "Rest"})
//         .Share();
//     clam.Add<Animator>(graph);
class AnimatorGraph {
public:
    // The first state is where an animator begins.
    AnimatorGraph& State(std::string name, AnimationClip clip = {}, AnimatorStateOptions options = {});
    AnimatorGraph& Transition(AnimatorTransition transition);

    // These two play on top of every state: offsets, angles and numbers add up, and scales multiply.
    AnimatorGraph& Always(AnimationClip clip);
    // Reads the clip at the value of a float or bool parameter in place of a time, so its keys may be negative.
    AnimatorGraph& Follow(std::string parameter, AnimationClip clip);

    // Throws if a transition names a state that is not there.
    SharedAnimatorGraph Share() const;

    // Whether some transition waits for the trigger. A trigger that none waits for is set in vain.
    bool TakesTrigger(std::string_view trigger) const;

    // A graph that only plays one clip.
    static SharedAnimatorGraph Of(AnimationClip clip);

private:
    friend class Animator;
    friend class AnimatorPose;

    // A clip, with the channel that each of its tracks drives.
    struct Part {
        std::string name; // Of the state, or of the parameter that an overlay follows.
        AnimationClip clip;
        std::vector<size_t> channels;
        std::shared_ptr<const StateBehaviour> behaviour;
    };

    Part MakePart(std::string name, AnimationClip clip);
    const Part* FindState(std::string_view name) const;

    std::vector<Part> states, overlays;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationClip::Track> channels; // One for each thing that any track drives.
};
