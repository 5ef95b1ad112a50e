/*
 * Both classes show and hide by playing transitions; the button's action is left to whoever takes
 * it from ContextButton.
 */
#include "ui/mordaxmode/OBStepPanel.h"

#include "ui/common/ViewTransitionEvents.h"

void OBStepPanel::Show() {
    transitionEvents->PlayIntro();
}

void OBStepPanel::Hide() {
    transitionEvents->PlayOutro();
}

void PassiveOBMessage::Show() {
    transitionEvents->PlayIntro();
}

void PassiveOBMessage::Hide() {
    transitionEvents->PlayOutro();
}
