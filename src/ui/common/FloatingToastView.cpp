/*
 * Sets the text and plays the view's transitions, with showRoutine holding the timed hide.
 */
#include "ui/common/FloatingToastView.h"

#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

void FloatingToastView::Show(std::string message) {
    floatingText->text = std::move(message);
    showRoutine.Stop();
    transitionEvents->PlayIntro();
}

void FloatingToastView::Show(std::string message, float secondsShown) {
    // Comes first because it stops showRoutine, which would call off the new timer if that were
    // started earlier.
    Show(std::move(message));
    showRoutine = StartAfter(secondsShown, {this, [this] { Hide(); }});
}

void FloatingToastView::Hide() {
    transitionEvents->PlayOutro();
}
