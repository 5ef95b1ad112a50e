#pragma once

#include "platform/scene/Component.h"

class Ads;
class Button;
class TextWidget;
class ViewTransitionEvents;

// The lobby's daily bonus: its button opens a pop-up in which each of the day's three videos pays shark points and
// coins, twice as much with the ad removal. It sits on the object of the button that opens the pop-up.
class BonusPointsButton : public Component {
public:
    Handle<ViewTransitionEvents> watchAdsPopUp;
    Handle<Button> watchAdButton;
    Handle<Button> closePopupButton; // Its content closes the pop-up.
    Handle<TextWidget> counterText;  // Videos left, as "2/3".
    Handle<SceneObject> MultIcon;    // The x2 badge, shown with the ad removal.
    Handle<TextWidget> sharkPointsText, coinsText;
    int sharkPointReward = 30;
    int coinReward = 250;
    int counter = 0; // Videos left today.

    static constexpr int videosADay = 3;

    void OnStart() override;
    void OnEnd() override;

    void OpenPopup();
    // Takes the day's count from what is stored, and starts a new day's count on another date.
    void CheckIfCanWatch();
    void ResetSubscriptions();
    void EnableAdButton();
    void OnRewardedAdWatched();

private:
    void WatchAd();
    void DropAdSubscriptions();
    void ShowCounter();
    static void RestoreVolumes();

    Handle<Ads> ads;
};
