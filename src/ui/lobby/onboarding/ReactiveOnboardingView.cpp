#include "ui/lobby/onboarding/ReactiveOnboardingView.h"

#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "platform/widgets/Button.h"
#include "ui/common/ViewTransitionEvents.h"

void ReactiveOnboardingView::Init() {
    if (IsDismissed())
        return;
    LobbyEvents::Receive<LobbyEvents::ActivateReactiveOB>().Subscribe(this, &ReactiveOnboardingView::OnActivate);
}

void ReactiveOnboardingView::OnActivate() {
    // The signal comes each time Mordax mode is chosen; once dismissed, in this lobby too, the tip stays away.
    if (!IsDismissed())
        Show();
}

void ReactiveOnboardingView::Show() {
    transitionEvents->PlayIntro();
    // One press, one dismissal, however often the tip was shown.
    contextButton->clicked.Remove(hide);
    hide = Action(this, &ReactiveOnboardingView::Hide);
    contextButton->clicked.Add(hide);
}

void ReactiveOnboardingView::Hide() {
    transitionEvents->PlayOutro();
    contextButton->clicked.Remove(hide);
    Prefs::SetInt(std::string(keyPrefix) + storedKey, 0);
}

bool ReactiveOnboardingView::IsDismissed() const {
    return Prefs::HasKey(std::string(keyPrefix) + storedKey);
}
