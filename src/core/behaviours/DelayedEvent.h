#pragma once

#include "platform/base/Describe.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

class ImageWidget;
class Slider;
class TextWidget;

namespace GlimmetUI {

enum class CountDirection { CountDown = 0, CountUp = 1 };
DESCRIBE_ENUM(CountDirection, CountDown, CountUp)

// Calls its list after a delay, counting it on a slider, a text and a radial image as it goes.
class DelayedEvent : public Component {
public:
    float delayInSeconds = 0;
    CountDirection directionToCount = CountDirection::CountDown;
    Handle<Slider> slider;
    Handle<TextWidget> text;
    Handle<ImageWidget> radialImage;
    Event<> delayedEvents;
    // Set for each widget that is there when counting starts; content may set them too.
    bool hasSlider = false, hasText = false, hasRadialImage = false;

    // On an active object the count runs on real time, the same while the game is slowed or paused; with no delay the
    // list is called inside this call. On an inactive one, the list is called after the delay in game time, and
    // nothing is shown.
    void InvokeDelayed();
    void TriggerHandlers() { delayedEvents.Invoke(); }

private:
    Routine Count();
    void Show(float seconds);
};

} // namespace GlimmetUI
