#pragma once

#include "platform/base/Resettable.h"
#include "platform/events/Handler.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>

class Button;
class ViewTransitionEvents;

// The prompt in front of the ad-removal product.
class RewardsWindow : public Component {
public:
    Handle<Button> promptButton, closeButton;
    // Set by the recipe, since the window is shown before it first wakes.
    Handle<ViewTransitionEvents> transitionManager;

    void OnWake() override;
    void OnEnd() override;

    void ShowWindow();
    void HideWindow();
    void OnEscapeButtonPressed();
    void TurnOnRewardButton();
    void TurnOffRewardButton();
    void SubscribeToButtons(Action promptButtonPressed, Action onWindowClose);
};

enum class RewardWindowType { Default = 0 };

// Pictures of the rewards window by its kind, which the one window never varies.
struct RewardsWindowConfig {
    std::map<RewardWindowType, std::string> backgrounds; // sprite paths
    std::map<RewardWindowType, std::string> icons;
};

// Where the store buttons reach the one rewards window.
struct RewardsWindowManager {
    static inline Resettable<Handle<RewardsWindow>> window;

    static void HideWindow();
    // Only shows the window; the rest is not used.
    static void ShowWindow(const std::string& title, const std::string& message, const std::string& buttonText,
                           RewardWindowType type, const Action& onButtonPressed, const Action& onWindowClosed,
                           bool hasCounter);
};
