/*
 * Hands showing and hiding to the view's transitions, and does nothing without them.
 */
#include "ui/common/DefeatView.h"

#include "ui/common/ViewTransitionEvents.h"

void DefeatView::Show() {
    if (transitionEvents)
        transitionEvents->PlayIntro();
}

void DefeatView::Hide() {
    if (transitionEvents)
        transitionEvents->PlayOutro();
}
