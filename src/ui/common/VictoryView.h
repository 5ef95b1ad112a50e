#pragma once

#include "platform/scene/Component.h"

class ViewTransitionEvents;

// The view of a won match. It shows and hides through its transitions.
class VictoryView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;

    void Show();
    void Hide();
};
