#pragma once

#include "platform/scene/Component.h"

class ImageWidget;
class TextWidget;
class ViewTransitionEvents;

// A number inside a ring that empties: the start of a run, and the time left to take an offer.
class CountDownView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<ImageWidget> timerFill; // radial
    Handle<TextWidget> timerText;

    void SetSeconds(int seconds);
    void SetFillValue(float value); // 0..1
    void Show();
    void Hide();
};
