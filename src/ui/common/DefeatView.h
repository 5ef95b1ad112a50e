#pragma once

#include "platform/scene/Component.h"

class ViewTransitionEvents;

// The view of a lost match. It shows and hides through its transitions.
class DefeatView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;

    void Show();
    void Hide();
};
