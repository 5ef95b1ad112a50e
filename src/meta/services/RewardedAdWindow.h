#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

class Button;
class TextWidget;

// A window that offers a prize for watching a rewarded video. It closes itself when the video closes, which is when
// those who set it up pay the prize.
class RewardedAdWindow : public Component {
public:
    Handle<TextWidget> title;
    Handle<TextWidget> prizeAmount;
    Handle<Button> rewardedAdButton;
    Handle<Button> closeWindowButton; // Left to content to bind.
    Event<> WindowClosed;
    bool subscribed = false; // To the video's closing, between showing and hiding.

    // The action joins those of earlier set-ups.
    void SetUpWindow(float prize, const std::string& titleText, Action onClose);
    void ShowWindow();
    void ShowAd();
    void HideWindow();
    // The ad button's image and its use go together.
    void TurnOffRewardButton() { SetRewardButton(false); }
    void TurnOnRewardButton() { SetRewardButton(true); }

    void OnEnd() override;

private:
    void SetRewardButton(bool isOn);
};
