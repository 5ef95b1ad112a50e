/*
 * Steps a state machine over a shared graph and shows the outcome through an AnimatorPose. Each
 * Advance takes at most one transition, moves the clocks, fires the clip's timed calls, updates
 * the state's behaviour and then writes the pose. The calls and behaviours may change the state or
 * stop the animator from within, so the stepping code checks `visit` and IsRunning after a call
 * before it goes on.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorPose.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace {

// Where a clip is after `time` seconds of play: a loop starts again, anything else holds its end.
float ClipTime(const AnimationClip& clip, float time) {
    // At time 5, a loop of 2 seconds is read at 1.
    return clip.Loops() && clip.Duration() > 0 ? Repeat(time, clip.Duration()) : time;
}

} // namespace

Animator::Animator(SharedAnimatorGraph graph) : graph(std::move(graph)) {}

Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
    if (!Object().IsActive())
        return;
    // Stored before the event is raised, so a listener already finds it set. Setting it again
    // before it is taken keeps one entry but raises the event again.
    triggers.emplace(name);
    triggered.Invoke(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = triggers.find(name); found != triggers.end())
        triggers.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers.contains(name);
}

float Animator::Float(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters.find(name); found != parameters.end())
        found->second = value;
    else
        parameters.emplace(name, value);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (dampTime <= 0)
        return SetFloat(name, value);
    const float current = Float(name);
    // With dampTime and deltaTime both 0.1, the factor is 1 - 1/e, about 0.63. Two steps of 0.05
    // close the same share in total, so the pace does not depend on the frame rate.
    SetFloat(name, current + (value - current) * (1 - std::exp(-deltaTime / dampTime)));
}

void Animator::Play(std::string_view stateName) {
    if (!Object().IsActive())
        return;
    const AnimatorGraph::Part* next = graph ? graph->FindState(stateName) : nullptr;
    if (!next)
        LogWarning("{} has no state \"{}\" to play", Path(), stateName);
    else if (next != state)
        Enter(*next, 0);
}

bool Animator::HasState(std::string_view stateName) const {
    return graph && graph->FindState(stateName);
}

std::string_view Animator::StateName() const {
    return state ? std::string_view(state->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    if (!state)
        return 0;
    // Three seconds into a clip of two seconds gives 1.5. With the fallback to one second, an
    // empty clip also reaches an exitTime of 1.
    const float duration = state->clip.Duration();
    return stateTime / (duration > 0 ? duration : 1);
}

void Animator::OnEnable() {
    Animators::Join(*this);
    if (graph && !pose)
        pose = std::make_unique<AnimatorPose>(*graph, Object());
    if (graph && !state && !graph->states.empty())
        Enter(graph->states.front(), 0);
}

// Merely disabled, it pauses. With its object gone inactive, it starts over.
void Animator::OnDisable() {
    if (Object().IsActive() || !graph)
        return;
    triggers.clear();
    state = graph->states.empty() ? nullptr : &graph->states.front();
    // Clearing blendDuration drops a cross-fade that was under way.
    stateTime = overlayTime = blendDuration = 0;
    hasEntered = false;
    // If a timed call deactivated the object, this tells the MakeCalls and Advance still running
    // that their state is gone.
    ++visit;
}

bool Animator::IsUnseen() {
    const Renderer* renderer = Engine::Find<Renderer>();
    if (!renderer)
        return true;
    if (!seenBy)
        if (MeshRenderer* mesh = Object().FindInChildren<MeshRenderer>())
            seenBy = *mesh;
    // An object with no mesh counts as unseen, and the search is repeated at the next step.
    return !seenBy || !renderer->WasSeen(*seenBy);
}

void Animator::Advance() {
    if (!graph || !state || (pausesUnseen && IsUnseen()))
        return;
    TakeTransition();
    // Read after TakeTransition, so that only a change made by the calls below counts as an
    // interruption.
    const int seen = visit;
    const float delta = (usesRealTime ? Time::RealDelta() : Time::Delta()) * speed;
    const float from = stateTime;
    stateTime += delta;
    // Enter leaves this clock alone, so overlays run on smoothly through changes of state.
    overlayTime += delta;
    MakeCalls(from, stateTime);
    if (visit != seen || !IsRunning())
        return; // A call moved it on, or stopped it.
    // Must follow MakeCalls, which reads it to let a call at time 0 fire in the first step.
    hasEntered = true;

    if (state->behaviour)
        state->behaviour->OnStateUpdate(*this, NormalizedTime());
    // If the behaviour changed the state, the new one is shown from its start.
    if (IsRunning())
        ShowPose();
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : graph->transitions) {
        if (CanTake(transition)) {
            // The trigger is spent before Enter runs, so one that a behaviour sets again on the
            // way is kept for a later step.
            if (!transition.trigger.empty())
                ResetTrigger(transition.trigger);
            // Share has checked that the target exists, so the result can be dereferenced.
            Enter(*graph->FindState(transition.to), transition.blend);
            return;
        }
    }
}

bool Animator::CanTake(const AnimatorTransition& transition) const {
    // Without a trigger, an any-state transition to the current state is refused, or it would
    // restart that state at each step while its condition held. With a trigger it may restart it.
    if (transition.from.empty() ? transition.trigger.empty() && transition.to == state->name
                                : transition.from != state->name)
        return false;
    return (transition.trigger.empty() || IsTriggerSet(transition.trigger)) &&
           (transition.exitTime <= 0 || NormalizedTime() >= transition.exitTime) &&
           (!transition.when || transition.when(*this));
}

void Animator::Enter(const AnimatorGraph::Part& next, float blend) {
    if (state && state->behaviour)
        state->behaviour->OnStateExit(*this);
    if (pose)
        pose->Freeze();
    state = &next;
    stateTime = 0;
    blendDuration = blend;
    hasEntered = false;
    ++visit;
    // Comes last, so the behaviour finds the new state fully set up, and nothing here overwrites
    // the state if it calls Play.
    if (next.behaviour)
        next.behaviour->OnStateEnter(*this);
}

// Fires each call that play has passed since the last step, once for each time round a loop. A state's first step
// includes its very start.
void Animator::MakeCalls(float from, float to) {
    const AnimationClip& clip = state->clip;
    if (clip.Calls().empty() || to <= from)
        return;
    const int seen = visit;
    const float length = clip.Duration();
    const bool loops = clip.Loops() && length > 0;
    const int firstRound = loops ? FloorToInt(from / length) : 0, lastRound = loops ? FloorToInt(to / length) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimationClip::TimedCall& call : clip.Calls()) {
            const float at = call.time + static_cast<float>(round) * length;
            // The span leaves out `from` and includes `to`, so a call on the border of two steps
            // fires once. In a loop of 1 second, a step from 0.9 to 1.3 puts a call at 0.2 at 0.2
            // and 1.2, and only 1.2 fires.
            const bool isPassed = (at > from || (!hasEntered && at >= from)) && at <= to;
            if (!isPassed)
                continue;
            Guarded(this, [&] { call.call(Object()); });
            // The rest of the list belongs to a state that has been left or stopped.
            if (visit != seen || !IsRunning())
                return;
        }
    }
}

void Animator::ShowPose() {
    pose->Begin();
    pose->Set(*state, ClipTime(state->clip, stateTime));
    // At 0.1 seconds into a fade of 0.4, the new state weighs 0.25.
    if (blendDuration > 0 && stateTime < blendDuration)
        pose->BlendFromFrozen(stateTime / blendDuration);
    // Laid on after the fade, so overlays keep their full strength during it.
    for (const AnimatorGraph::Part& overlay : graph->overlays)
        pose->Overlay(overlay, overlay.name.empty() ? ClipTime(overlay.clip, overlayTime) : Float(overlay.name));
    pose->Show();
}
