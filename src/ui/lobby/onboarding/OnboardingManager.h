#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Button;
class LobbyOnboardingView;

// The controls that one step of the walkthrough lifts above the blocker, and those that it puts back.
struct StepObjects {
    std::vector<Handle<SceneObject>> popList;
    std::vector<Handle<SceneObject>> pushList;
};

// The lobby's first-visit walkthrough. Each step lifts some controls above the overlay's blocker, so that only they
// can be used, puts back those of the step before, and shows its message; each press of a step advancer moves on.
// Once past the last step it remembers that the walkthrough is done, and from then on announces the tips instead.
class OnboardingManager : public Component {
public:
    static constexpr std::string_view completeKey = "LobbyOnboardingComplete";

    Handle<LobbyOnboardingView> obView;
    std::vector<StepObjects> steps;
    std::vector<Handle<Button>> stepAdvancers;
    // Not stored: a walkthrough left half way starts again at the next lobby.
    int step = 0;

    // Called by the lobby each time Mordax mode is chosen.
    void Init();
    void NextStep();
    void ActivateStep(const std::vector<Handle<SceneObject>>& popList, const std::vector<Handle<SceneObject>>& pushList,
                      int index);

private:
    void FinishOnBoarding();

    // An empty stand-in of the same size holds each lifted control's place, so that a row or column does not close
    // up behind it and the control goes back exactly there, in whatever order the steps return them.
    struct Home {
        Handle<SceneObject> object;
        Handle<SceneObject> placeholder;
    };
    std::vector<Home> homes;

    void Lift(SceneObject& object);
    void PutBack(SceneObject& object);
};
