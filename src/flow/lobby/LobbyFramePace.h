#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

// While the lobby shows and the player leaves it alone, fewer frames are drawn: its sea and its shark move slowly,
// and a software renderer pays for each frame with whole cores. Any touch, key or stick brings back every frame at
// once, and a match or a run, which hide the lobby, draw them all.
class LobbyFramePace final : public Component {
public:
    static constexpr float idleAfterSeconds = 2;
    // Drawn in software, a frame of the lobby costs some 50 to 60 ms of processor over all threads, mostly its sea.
    static constexpr int idleFramesPerSecond = 15;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    double lastActivity = 0;
    Vec2 lastPointer;
};
