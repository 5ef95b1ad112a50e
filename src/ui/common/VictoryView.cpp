/*
 * Hands showing and hiding to the view's transitions, and does nothing without them.
 */
#include "ui/common/VictoryView.h"

#include "ui/common/ViewTransitionEvents.h"

void VictoryView::Show() {
    if (transitionEvents)
        transitionEvents->PlayIntro();
}

void VictoryView::Hide() {
    if (transitionEvents)
        transitionEvents->PlayOutro();
}
