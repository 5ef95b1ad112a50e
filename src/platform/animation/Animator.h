#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Roster.h"

#include <map>

class AnimatorPose;

// Plays a graph on its object's tree, in the animation phase. Disabling it pauses it. Deactivating its object returns
// it to its first state and clears its triggers, and until it is active again it ignores SetTrigger and Play.
class Animator final : public Component {
public:
    float speed = 1;
    bool usesRealTime = false; // For what must move while the game is paused.
    // For an animator that only moves looks, with no events and nothing that the rules read: it stands still while
    // no mesh of its object was in the last frame drawn, and always when nothing draws. Hundreds of bobbing swimmers
    // then cost nothing off screen.
    bool pausesUnseen = false;

    // Raised inside each SetTrigger that is not ignored, whether or not the graph knows the name.
    Event<std::string_view> triggered;

    // Without a graph it only keeps its parameters.
    explicit Animator(SharedAnimatorGraph graph = {});
    ~Animator() override;

    // A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Whether its graph has a transition that waits for the trigger.
    bool TakesTrigger(std::string_view name) const { return graph && graph->TakesTrigger(name); }

    // Parameters need no declaring, and are 0 or false until set.
    float Float(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Call it every step: the value closes about two thirds of its gap in `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    bool Bool(std::string_view name) const { return Float(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

    // Cuts to a state. The current state is not restarted; an unknown one logs a warning.
    void Play(std::string_view stateName);
    bool HasState(std::string_view stateName) const;
    // During a cross-fade, the state that is fading in.
    std::string_view StateName() const;
    // How many times the state's clip has played through. It keeps rising, also for a clip that does not loop.
    // A clip with no length counts as one second long.
    float NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    using Animators = Roster<Animator, Phase::Animation>;

    bool IsUnseen();
    Handle<class MeshRenderer> seenBy; // The first mesh under the object, found when first needed.
    friend Animators;

    void Advance();
    void TakeTransition();
    bool CanTake(const AnimatorTransition& transition) const;
    void Enter(const AnimatorGraph::Part& next, float blend);
    void MakeCalls(float from, float to);
    void ShowPose();

    SharedAnimatorGraph graph;
    std::unique_ptr<AnimatorPose> pose;
    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string, std::less<>> triggers;

    const AnimatorGraph::Part* state = nullptr;
    float stateTime = 0, overlayTime = 0, blendDuration = 0;
    bool hasEntered = false; // The state has had its first step.
    int visit = 0;           // Rises with each change of state, which any call out may cause.
};
