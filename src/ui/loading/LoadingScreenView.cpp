/*
 * Shows and hides the loading screen by switching its whole object on and off.
 */
#include "ui/loading/LoadingScreenView.h"

#include "platform/scene/SceneObject.h"

void LoadingScreenView::Show() {
    Object().SetActive(true);
}

void LoadingScreenView::Hide() {
    Object().SetActive(false);
}
