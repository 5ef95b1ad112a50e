/*
 * Raises a loading value frame by frame, once Init has created it and while updateSlider is set.
 */
#include "ui/loading/MatchmakingUI.h"

#include "platform/scene/Time.h"

#include <algorithm>

void LoadingLerp::Tick() {
    // Steps beyond the array use its last mark: step 7 becomes index 3, which is 0.88.
    const float mark = loadingSliderMarks[std::min(step, static_cast<int>(loadingSliderMarks.size()) - 1)];
    // The value waits at the mark until Step raises it. At 0.19 a second the first mark, 0.09, is
    // reached in about half a second.
    CurrentVal = std::clamp(CurrentVal + tickAmount * Time::Delta(), 0.0f, mark);
}

void MatchmakingUI::Init(Matchmaking&) {
    // Calling Init again replaces the old value, so progress restarts from 0 at step 0.
    loadingLerp.emplace();
}

void MatchmakingUI::OnFrame() {
    if (updateSlider && loadingLerp)
        loadingLerp->Tick();
}
