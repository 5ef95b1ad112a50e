/*
 * Writes the clock and bonus texts, hides the bonus after a delay, and leaves showing the clock to
 * its transitions.
 */
#include "ui/mordaxmode/TimerView.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

#include <fmt/format.h>

void TimerView::SetTimeFromSeconds(int totalSeconds) {
    span = totalSeconds;
    // 3725 seconds are 62 minutes, cut to 2, and 5 seconds: "2:05".
    timeText->text = fmt::format("{}:{:02}", totalSeconds / 60 % 60, totalSeconds % 60);
}

void TimerView::ShowBonusTime(int bonus, float hideDelay) {
    bonusTimeText->text = fmt::format("+{}", bonus);
    bonusTimeText->Object().SetActive(true);
    if (!Object().IsActive())
        return;
    // Dropping the previous wait keeps it from hiding the newer bonus early.
    bonusTimeRoutine.Stop();
    bonusTimeRoutine = StartAfter(hideDelay, {this, &TimerView::HideBonusTime});
}

void TimerView::HideBonusTime() {
    bonusTimeText->Object().SetActive(false);
}

void TimerView::Show() {
    transitionEvents->PlayIntro();
}

void TimerView::Hide() {
    transitionEvents->PlayOutro();
}
