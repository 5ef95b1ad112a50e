#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <optional>

class Matchmaking;

// A progress value that creeps toward staged marks while something loads: at tickAmount a second up to the mark of
// the current step, the last mark for every later step.
struct LoadingLerp {
    int step = 0;
    float tickAmount = 0.19f; // A second.
    std::array<float, 4> loadingSliderMarks = {0.09f, 0.24f, 0.65f, 0.88f};
    float CurrentVal = 0;

    void Tick();
    void Step() { ++step; }
};

// Keeps a loading value moving while updateSlider is set.
class MatchmakingUI : public Component {
public:
    std::optional<LoadingLerp> loadingLerp;
    bool updateSlider = false;

    void Init(Matchmaking& matchmaking);
    void EnableMatch() {}

private:
    void OnFrame() override;
};
