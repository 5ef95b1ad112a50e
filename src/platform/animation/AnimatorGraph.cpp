/*
 * Assembles the description that animators share: states, overlays, transitions, and one channel
 * for each distinct thing that the tracks drive. MakePart gives each track the index of its
 * channel, which is also the slot AnimatorPose uses for its value. Share checks the names and
 * hands out a const copy, so the pointers that animators keep to its states are not upset by
 * further building.
 */
#include "platform/animation/AnimatorGraph.h"

#include <fmt/format.h>

namespace {

bool DriveTheSame(const AnimationClip::Track& a, const AnimationClip::Track& b) {
    if (a.property != b.property || a.target != b.target)
        return false;
    // Two numbers on one target are told apart by name; for the other properties, the property and
    // target are enough.
    return a.property != AnimationClip::Property::Value || (a.value && b.value && a.value->name == b.value->name);
}

} // namespace

AnimatorGraph& AnimatorGraph::State(std::string name, AnimationClip clip, AnimatorStateOptions options) {
    // TakeTransition goes through the list in order, so what is added first takes precedence.
    if (!options.trigger.empty())
        Transition({.to = name, .trigger = options.trigger, .blend = options.blend});
    if (!options.next.empty())
        Transition({.from = name, .to = options.next, .exitTime = 1, .blend = options.blend});
    // `name` is moved only here, after the transitions above have copied it.
    Part& part = states.emplace_back(MakePart(std::move(name), std::move(clip)));
    part.behaviour = std::move(options.behaviour);
    return *this;
}

AnimatorGraph& AnimatorGraph::Transition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

AnimatorGraph& AnimatorGraph::Always(AnimationClip clip) {
    overlays.push_back(MakePart({}, std::move(clip)));
    return *this;
}

AnimatorGraph& AnimatorGraph::Follow(std::string parameter, AnimationClip clip) {
    overlays.push_back(MakePart(std::move(parameter), std::move(clip)));
    return *this;
}

SharedAnimatorGraph AnimatorGraph::Share() const {
    for (const AnimatorTransition& transition : transitions) {
        for (const std::string* name : {&transition.from, &transition.to}) {
            // Only `from` may be empty, for any state. Checking here and not in Transition lets a
            // transition name a state that is added later.
            if ((name == &transition.to || !name->empty()) && !FindState(*name))
                throw std::invalid_argument(
                    fmt::format("a transition names the state \"{}\", which is not there", *name));
        }
    }
    return std::make_shared<const AnimatorGraph>(*this);
}

bool AnimatorGraph::TakesTrigger(std::string_view trigger) const {
    return std::ranges::find(transitions, trigger, &AnimatorTransition::trigger) != transitions.end();
}

SharedAnimatorGraph AnimatorGraph::Of(AnimationClip clip) {
    return AnimatorGraph().State("Play", std::move(clip)).Share();
}

AnimatorGraph::Part AnimatorGraph::MakePart(std::string name, AnimationClip clip) {
    Part part{.name = std::move(name), .clip = std::move(clip)};
    for (const AnimationClip::Track& track : part.clip.Tracks()) {
        auto channel = std::ranges::find_if(channels, [&](const auto& known) { return DriveTheSame(known, track); });
        if (channel == channels.end())
            channel = channels.insert(channels.end(), track);
        // An index stays valid when `channels` grows, as an iterator might not. Two states that
        // both scale "panel" get the same index, so one can fade into the other.
        part.channels.push_back(static_cast<size_t>(channel - channels.begin()));
    }
    return part;
}

const AnimatorGraph::Part* AnimatorGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &Part::name);
    return found == states.end() ? nullptr : &*found;
}
