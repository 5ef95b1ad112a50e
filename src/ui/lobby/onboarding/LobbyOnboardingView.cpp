/*
 * Shows one tutorial step at a time and singles out lobby objects by moving them under its
 * blocker.
 */
#include "ui/lobby/onboarding/LobbyOnboardingView.h"

#include "platform/scene/SceneObject.h"
#include "ui/common/ViewTransitionEvents.h"

void LobbyOnboardingView::Show() {
    transitionEvents->PlayIntro();
}

void LobbyOnboardingView::Hide() {
    transitionEvents->PlayOutro();
}

void LobbyOnboardingView::ShowStepMessage(int stepIndex) {
    // An index outside the list, such as -1, hides every message.
    for (size_t i = 0; i < stepMessages.size(); ++i)
        if (stepMessages[i])
            stepMessages[i]->SetActive(static_cast<int>(i) == stepIndex);
}

void LobbyOnboardingView::PopObject(SceneObject& objectToPop) {
    // Where it was on the screen, it stays; only what covers it changes.
    objectToPop.SetParent(blocker);
}

// PopObject keeps no record of the old parent, so the caller must have it ready here.
void LobbyOnboardingView::PushObject(SceneObject& objectToPush, Handle<SceneObject> newParent) {
    objectToPush.SetParent(newParent);
}
