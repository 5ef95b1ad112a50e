#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ViewTransitionEvents;

// The walkthrough's overlay: a blocker over the lobby that lifted controls stand above, and one message for each step.
class LobbyOnboardingView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    // Lifted controls become its children, so they stand above it and take the pointer while the rest cannot.
    Handle<SceneObject> blocker;
    std::vector<Handle<SceneObject>> stepMessages;

    void Show();
    void Hide();
    // Only the message of that step is shown.
    void ShowStepMessage(int stepIndex);
    void PopObject(SceneObject& objectToPop);
    void PushObject(SceneObject& objectToPush, Handle<SceneObject> newParent);
    void TestPop(SceneObject& objectPop) { PopObject(objectPop); }
};
