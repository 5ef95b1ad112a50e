#pragma once

#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// The controller of the lobby in "Menu". So far it opens the lobby's bus and turns the Back key into the event that
// the lobby's windows and dialogs answer.
class Lobby : public Component {
public:
    // True while no window or dialog of the lobby is open, so that Back offers to quit.
    static inline Resettable<bool> inMainScreen{true};
    // Raised once in each step in which Back goes down while a lobby runs.
    static inline Resettable<Event<>> EscapeButtonPressed;

    void OnWake() override;

private:
    // Late in the step, so that the buttons that answer Back themselves have had their turn (see BackPress).
    void OnLateFrame() override;
};
