/*
 * Passes the number and the ring's fill straight to their widgets; it keeps no time itself, so the
 * caller must update both.
 */
#include "ui/mordaxmode/CountDownView.h"

#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

void CountDownView::SetSeconds(int seconds) {
    timerText->text = std::to_string(seconds);
}

void CountDownView::SetFillValue(float value) {
    timerFill->fillAmount = value;
}

void CountDownView::Show() {
    transitionEvents->PlayIntro();
}

void CountDownView::Hide() {
    transitionEvents->PlayOutro();
}
