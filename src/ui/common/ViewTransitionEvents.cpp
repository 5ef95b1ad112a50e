/*
 * Switches the object on before the intro handlers run, and off only after a delay once the outro
 * has been invoked.
 */
#include "ui/common/ViewTransitionEvents.h"

#include "platform/scene/SceneObject.h"

void ViewTransitionEvents::PlayIntro() {
    deactivation.Stop();
    Object().SetActive(true);
    intro.Invoke();
}

void ViewTransitionEvents::PlayOutro() {
    outro.Invoke();
    // A second outro during the delay leaves the first countdown running instead of starting
    // another.
    if (!leaveEnabledAfterOutro && Object().IsActive() && !deactivation.IsRunning())
        deactivation = StartAfter(disableOutroDelay, {this, [this] { Object().SetActive(false); }});
}
