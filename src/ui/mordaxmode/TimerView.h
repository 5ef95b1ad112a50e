#pragma once

#include "platform/scene/Component.h"

class TextWidget;
class ViewTransitionEvents;

// The run's clock, and the seconds that a bonus adds to it for a moment beside it.
class TimerView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<TextWidget> timeText, bonusTimeText;
    int span = 0; // seconds last shown

    // Minutes and seconds; whole hours are dropped.
    void SetTimeFromSeconds(int totalSeconds);
    // "+15" until `hideDelay` seconds after the latest bonus. While the clock itself is hidden the text waits for
    // the next bonus to be hidden.
    void ShowBonusTime(int bonus, float hideDelay);
    void HideBonusTime();
    void Show();
    void Hide();

private:
    RoutineHandle bonusTimeRoutine;
};
