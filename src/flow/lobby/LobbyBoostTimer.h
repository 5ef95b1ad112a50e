#pragma once

#include "platform/base/DateTime.h"
#include "platform/scene/Component.h"

#include <string>

class TextWidget;
class ViewTransitionEvents;

// Shows how long one timed boost has left, counting down once a second of game time. It sits on an object that stays
// active, and shows and hides its panel through the panel's transitions.
//
// The boost's end is the stored date under boostType + "BoostEnd", the minimum date when none runs. The timer looks
// again whenever the lobby's bus announces a boost, so a boost granted while the lobby is open shows at once.
class LobbyBoostTimer : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    std::string boostType; // "Coins" or "Exp", as the progress store counts them.
    Handle<TextWidget> timerText;

    void OnStart() override;

    // Shows the boost that is stored, if it still runs.
    void Init();

    // "{0}m {1}s" under an hour, "{0}h {1}m" otherwise. Only the hours of the day are shown, never whole days.
    static std::string FormatRemaining(TimeSpan remaining);

private:
    std::string Key() const { return boostType + "BoostEnd"; }
    void ActivateTimer(TimeSpan remaining);
    Routine CountDown(TimeSpan remaining);
    void Hide();

    RoutineHandle countDownRoutine;
};
