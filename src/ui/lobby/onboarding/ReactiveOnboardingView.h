#pragma once

#include "platform/events/Handler.h"
#include "platform/scene/Component.h"

#include <string>

class Button;
class ViewTransitionEvents;

// A tip that shows at most once, when the lobby says that the walkthrough is done. Pressing its context button
// dismisses it for good.
class ReactiveOnboardingView : public Component {
public:
    static constexpr std::string_view keyPrefix = "ReactiveOB_";

    std::string storedKey;
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<Button> contextButton;

    // Called by the lobby as it wakes, after its bus is open.
    void Init();
    void Show();
    void Hide();

private:
    void OnActivate();
    bool IsDismissed() const;

    Action hide; // On the context button while the tip shows.
};
