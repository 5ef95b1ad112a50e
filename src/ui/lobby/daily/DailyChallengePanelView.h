#pragma once

#include "platform/events/Event.h"
#include "platform/events/Handler.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

class Button;
class ImageWidget;
class Slider;
class TextWidget;

// One challenge of the menu: what it asks, how far it is, what it pays, and its claim button once it is done.
class DailyChallengePanelView : public Component {
public:
    Handle<TextWidget> description;
    Handle<Slider> progressSlider;
    Handle<TextWidget> progressTxt;
    Handle<Button> claimButton;
    Handle<TextWidget> rewardIcon; // a glyph picture, see RewardPicture.h
    Handle<TextWidget> rewardAmnt;
    Handle<SceneObject> rewardBlocker, infoBlocker; // over a claimed panel
    Handle<ImageWidget> challengeFrame, rewardFrame;
    Color inProgress = Color::Hex(0x8A94A6);
    Color completed = Color::Hex(0xFFD23F);
    Color claimed = Color::Hex(0x5BD14B);
    Event<> OnClaimedEvent; // raised on every claim

    void SetUp(const std::string& desc, const std::string& rewardSprite, const std::string& rewardAmt, int progress,
               int goal, Action onClaimClicked, bool formatAsTime);
    void Show(bool wasClaimed);
    void UpdateProgress(int progress, int goal, bool formatAsTime);
    void Hide();

private:
    int prog = 0;
    int goal = 0;
};

// "2m 30s" for 150 seconds.
std::string MinutesAndSeconds(int seconds);
