#pragma once

#include "platform/render/DrawList.h"

// Lines that show a developer what the rules are doing, drawn over the world. A system of the engine.
class DebugLines {
public:
    bool isShown = false; // While it is not, lines are not even kept.

    // With no duration a line lasts for the current step.
    void Add(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);
    void Draw(DrawList& list, const CameraView& view);

private:
    struct Entry {
        Vec3 from, to;
        Color color;
        double end;
    };

    void DropExpired();

    std::vector<Entry> entries;
};
