#pragma once

#include "platform/scene/Component.h"

#include <string>

class Button;
class TextWidget;
class ViewTransitionEvents;

// The splash that shows what was just won, until the player taps on.
class DailyRewardSplashView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<TextWidget> splashTitle;
    Handle<TextWidget> rewardImage; // a glyph picture, see RewardPicture.h
    Handle<Button> continueButton;

    // Sets the title and the picture and opens at once.
    void Show(const std::string& title, const std::string& sprite);
    // Sets the title to `title`, a blank and `amount`, for a later Show().
    void SetUp(const std::string& title, int amount, const std::string& sprite);
    void Show();
    void Hide();

private:
    void Fill(std::string title, const std::string& sprite);
};
