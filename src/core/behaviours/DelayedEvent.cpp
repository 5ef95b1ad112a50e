/*
 * Runs a delay and then raises an event, by a routine that updates the widgets on an active
 * object, or by DelayedCalls on an inactive one.
 */
#include "core/behaviours/DelayedEvent.h"

#include "core/behaviours/DelayedCalls.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"

#include <cmath>

namespace GlimmetUI {

void DelayedEvent::InvokeDelayed() {
    // Only ever turned on here, so a flag that content has set stays set even without a widget.
    hasSlider = hasSlider || slider;
    hasText = hasText || text;
    hasRadialImage = hasRadialImage || radialImage;

    if (Object().IsActive())
        Start(Count());
    else
        DelayedCalls::After(delayInSeconds, {this, &DelayedEvent::TriggerHandlers});
}

Routine DelayedEvent::Count() {
    // Summed in double, since floats would make sixty sixtieths fall short of a second.
    for (double elapsed = 0, remaining = delayInSeconds; !Time::HasReached(elapsed, delayInSeconds);) {
        elapsed += Time::RealDelta();
        remaining -= Time::RealDelta();
        Show(static_cast<float>(directionToCount == CountDirection::CountUp ? elapsed : remaining));
        co_await NextFrame();
    }
    // Comes one frame after the last value was shown.
    TriggerHandlers();
}

void DelayedEvent::Show(float seconds) {
    // Counting down from 4 with 1 second left gives 0.25. The loop in Count shows nothing for a
    // delay of 0, so this never divides by zero.
    const float share = seconds / delayInSeconds;
    // Whole seconds, never "-0" as the count passes just below zero.
    if (hasText && text)
        text->text = fmt::format("{}", std::max(0.0f, std::nearbyint(seconds)));
    if (hasSlider && slider)
        slider->SetValue(share);
    if (hasRadialImage && radialImage)
        radialImage->fillAmount = share;
}

} // namespace GlimmetUI
