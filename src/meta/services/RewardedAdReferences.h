/*
 * Gathers handles to the panel's widgets in one plain struct, with no behaviour of its own.
 */
#pragma once

#include "platform/base/Handle.h"

// The handles only name these types, so forward declarations keep the widget headers out of this
// one.
class Button;
class SceneObject;
class Slider;
class TextWidget;
class WidgetRect;

// The match HUD's rewarded-ad panel, as content builds it.
struct RewardedAdReferences {
    Handle<Button> showAdButton;
    Handle<TextWidget> scoreMultText;
    Handle<TextWidget> prevXP;
    Handle<TextWidget> nextXP;
    Handle<TextWidget> rewardAmount;
    Handle<Slider> xpSlider;
    Handle<Slider> rewardSlider;
    Handle<SceneObject> nextRewardText;
    Handle<WidgetRect> rewardHolder;
    float sliderLerpDuration = 0; // Seconds.
};
