/*
 * Plays the window's intro and outro; hiding also empties the four panels' claim buttons, so they
 * need a fresh SetUp afterwards.
 */
#include "ui/lobby/daily/DailyChallengeMenuView.h"

#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/daily/DailyChallengePanelView.h"

void DailyChallengeMenuView::Show() {
    transitionEvents->PlayIntro();
}

void DailyChallengeMenuView::Hide() {
    for (const auto& panel : {easyChallengeView, mediumChallengeView, hardChallengeView, totalChallengeView})
        panel->Hide();
    transitionEvents->PlayOutro();
}
