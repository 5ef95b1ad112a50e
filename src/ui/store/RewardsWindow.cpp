/*
 * Shows and hides the one rewards window, which registers itself with the manager when it wakes.
 * Callers show it first and then subscribe their actions, since hiding clears both buttons. While
 * it is up, the lobby's escape press is routed to it and the lobby counts as off its main screen.
 */
#include "ui/store/RewardsWindow.h"

#include "flow/lobby/Lobby.h"
#include "platform/widgets/Button.h"
#include "ui/common/ViewTransitionEvents.h"

void RewardsWindow::OnWake() {
    RewardsWindowManager::window = *this;
    // A transition set beforehand is kept; the search only fills a gap.
    if (!transitionManager)
        transitionManager = Object().Find<ViewTransitionEvents>();
}

void RewardsWindow::OnEnd() {
    Lobby::EscapeButtonPressed->Remove(this, &RewardsWindow::OnEscapeButtonPressed);
}

void RewardsWindow::ShowWindow() {
    if (transitionManager)
        transitionManager->PlayIntro();
    else
        Object().SetActive(true);
    Lobby::inMainScreen = false;
    // Showing twice without hiding still leaves one escape handler.
    Lobby::EscapeButtonPressed->Remove(this, &RewardsWindow::OnEscapeButtonPressed);
    Lobby::EscapeButtonPressed->Add(this, &RewardsWindow::OnEscapeButtonPressed);
}

void RewardsWindow::HideWindow() {
    // Actions belong to one showing; left in place, they would run again beside those subscribed
    // for the next.
    if (promptButton)
        promptButton->clicked.Clear();
    if (closeButton)
        closeButton->clicked.Clear();
    Lobby::inMainScreen = true;
    Lobby::EscapeButtonPressed->Remove(this, &RewardsWindow::OnEscapeButtonPressed);
    if (transitionManager)
        transitionManager->PlayOutro();
    else
        Object().SetActive(false);
}

void RewardsWindow::OnEscapeButtonPressed() {
    // Escape hides the window without running either subscribed action.
    HideWindow();
}

void RewardsWindow::TurnOnRewardButton() {
    if (promptButton)
        promptButton->interactable = true;
}

void RewardsWindow::TurnOffRewardButton() {
    if (promptButton)
        promptButton->interactable = false;
}

void RewardsWindow::SubscribeToButtons(Action promptButtonPressed, Action onWindowClose) {
    if (closeButton)
        closeButton->clicked.Add(std::move(onWindowClose));
    if (promptButton)
        promptButton->clicked.Add(std::move(promptButtonPressed));
}

void RewardsWindowManager::HideWindow() {
    // Does nothing until a window has registered itself.
    if (*window)
        (*window)->HideWindow();
}

void RewardsWindowManager::ShowWindow(const std::string&, const std::string&, const std::string&, RewardWindowType,
                                      const Action&, const Action&, bool) {
    if (*window)
        (*window)->ShowWindow();
}
