/*
 * Listens for a tap only between Show and Hide, then passes it on to the stored callback.
 */
#include "ui/mordaxmode/OnboardingView.h"

#include "platform/widgets/Button.h"
#include "ui/common/ViewTransitionEvents.h"

void OnboardingView::SetContinueCallback(Action callback) {
    contCallback = std::move(callback);
}

void OnboardingView::Show() {
    transitionEvents->PlayIntro();
    tapToContinueButton->clicked.Add(this, &OnboardingView::OnContinueTapped);
}

void OnboardingView::OnContinueTapped() {
    // Hidden first, so that a callback which shows the view again keeps its new listener.
    Hide();
    if (contCallback)
        contCallback();
}

void OnboardingView::Hide() {
    transitionEvents->PlayOutro();
    tapToContinueButton->clicked.Clear();
}
