#pragma once

#include "platform/scene/Component.h"

class TextWidget;
class ViewTransitionEvents;

// The run's score and the stage's best score at the top of the HUD.
class ScoreView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<TextWidget> scoreText, highScoreText;

    // Grouped digits: 1,250.
    void SetScore(int value);
    // Adds to the number shown, which it reads back from the text, and writes plain digits.
    void AddToScore(int value);
    void SetHighScore(int value);
    void Show();
    void Hide();
};
