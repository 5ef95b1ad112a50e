#pragma once

#include "platform/scene/Component.h"

// The lighting mood of a level: boats by day, or the gloom of Mordax. It registers itself with the scene's
// references when it starts.
class MoodChanger : public Component {
public:
    bool isMordaxMood = false;

    void ChangeToBoatMood() { isMordaxMood = false; }
    void ChangeToMordaxMood() { isMordaxMood = true; }

    // Starts in the boats' mood, and from then on is the scene's MoodLight.
    void OnStart() override;
};
