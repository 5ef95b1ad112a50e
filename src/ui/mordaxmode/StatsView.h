#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <string>

class Button;
class ImageWidget;
class Slider;
class TextWidget;
class ViewTransitionEvents;

// The stage's card before a run: its picture, name and records, with play and a video that starts the shark grown.
class StatsView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<ImageWidget> background;
    Handle<Button> playButton, watchAdButton;
    Handle<TextWidget> titleText, subTitleText, highScoreText, bestCompletionPercentText;
    Handle<Slider> bestCompletionPercentSlider; // 0..1

    Action boostCallback, continueCallback;

    void Init(std::string title, int highScore, float bestCompletionPercent, Action boostCallback,
              Action continueCallback, Sprite stageImage, std::string subTitle);
    // Adds its handlers to the buttons each time, beside whatever is there.
    void Show();
    void Hide();
    void OnContinuePressed();
    // The card stays up: the run hides it once the video has closed or failed.
    void OnWatchAdPressed();
};
