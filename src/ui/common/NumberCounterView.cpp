/*
 * Writes the number into the text and leaves visibility to the transitions, so setting a number
 * does not show the view.
 */
#include "ui/common/NumberCounterView.h"

#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

void NumberCounterView::SetNumber(int number) {
    numberText->text = fmt::format("{}", number);
}

void NumberCounterView::Show() {
    transitionEvents->PlayIntro();
}

void NumberCounterView::Hide() {
    transitionEvents->PlayOutro();
}
