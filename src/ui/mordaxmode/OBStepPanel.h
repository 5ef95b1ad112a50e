#pragma once

#include "platform/scene/Component.h"

class Button;
class ViewTransitionEvents;

// A step of the stage's tutorial that waits for the player: a panel whose button ends the step.
class OBStepPanel : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<Button> contextButton;

    Button& ContextButton() const { return *contextButton; }
    void Show();
    void Hide();
};

// A line of the stage's tutorial that needs no answer.
class PassiveOBMessage : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;

    void Show();
    void Hide();
};
