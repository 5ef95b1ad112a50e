#pragma once

#include "core/ui/SliderValues.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

class Slider;
class TextWidget;

// The account's progress on the run's end screen: the last milestone reached and the next, a bar of the experience
// between them, a second bar that previews what a rewarded double would add, and the next reward's model. A bar that
// fills moves the panel on to the next milestone by itself.
class AccountProgressView : public Component {
public:
    static constexpr float lerpDelayAfterRun = 2.5f; // before the first slide, so the screen can be read
    static constexpr float lerpDelay = 1;

    Handle<TextWidget> previousXP, nextXP;
    Handle<TextWidget> rewardAmount, coinReward;
    Handle<Slider> xpSlider, rewardSlider; // 0..1
    Handle<SceneObject> nextRewardText;    // hidden past the last reward
    Handle<SceneObject> rewardHolder;
    float sliderLerpDuration = 1; // seconds of a slide
    SliderValues xpValues;
    // Makes the model of a milestone's reward under the holder, from the template path that the milestone names.
    std::function<SceneObject*(SceneObject& holder, const std::string& skinPath)> makeRewardModel;

    // Draws the band of `cXP`, or with `wentOver` of the milestone `oldXP` that the bar has just filled, and starts a
    // slide toward the experience that the player has now.
    void UpdateRewardedAdUI(int cXP, bool updateRewardSlider, bool wentOver, int oldXP);
    void CalcXPValues(int currXP);
    void OnRewardedAdWatchedSuccessfully();

private:
    // 0 at the top, where the band has no end.
    float Share(int experience) const;
    Routine LerpXPSlider(bool updateRewardSlider, float lerpDelay);

    RoutineHandle lerpRoutine;
};
