/*
 * Sets the global time scale at once, or runs a routine that steps it down to a floor, holds it
 * there and steps it back up to 1.
 */
#include "flow/time/TimeManagement.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <algorithm>

void TimeManagement::SlowDownToStopTime() {
    Start(SlowDownToStop());
}

void TimeManagement::Stoptime() {
    Time::SetScale(0);
}

void TimeManagement::NormalTime() {
    Time::SetScale(1);
}

void TimeManagement::TurnOff() {
    reductionPercent = recoveryTimeSpeed = recoveryPercent = timePause = slowdownPercent = reductionTimeSpeed = 0;
}

Routine TimeManagement::WaitForPlayerInput() {
    co_await Until([] { return !Engine::Get<Input>().Touches().empty(); });
}

Routine TimeManagement::SlowDownToStop() {
    // The steps count on from one another, past the floor too, so the way back may start below it.
    float scale = Time::Scale();
    // With a floor of 0.1 and steps of 0.4, scale runs 1, 0.6, 0.2, -0.2 and the last is applied
    // as 0.1.
    const auto apply = [this](float wanted) { Time::SetScale(std::min(std::max(wanted, slowdownPercent), 1.0f)); };
    while (Time::Scale() > slowdownPercent) {
        // Real time, because a wait in scaled time would stretch as the scale falls.
        co_await RealSeconds(reductionTimeSpeed);
        scale -= reductionPercent;
        apply(scale);
    }
    if (waitForScreenTap) {
        LogInfo("Using MOBILE");
        co_await WaitForPlayerInput();
    } else {
        co_await RealSeconds(timePause);
    }
    // Listeners hear of the return before the first step up, while time is still slow.
    ReturnTimeToNormal.Invoke();
    while (Time::Scale() < 1) {
        co_await RealSeconds(recoveryTimeSpeed);
        scale += recoveryPercent;
        apply(scale);
    }
}
