#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Lighting;
class Water;

// Switches a match level between two looks: the boat mood while this device's player is a boat, and the Mordax mood
// while it is Mordax. It registers itself with the scene's references when it starts, so that the match can reach it.
class MoodChanger : public Component {
public:
    struct MoodSettings {
        Color equatorColor, groundColor, skyColor; // The ambient light on faces that look sideways, down and up.
        Color shallowColorWaterTint, deepSeaColorWaterTint;
        Color lightColor;
        Color fogColor;
        float fogDensity = 0;
    };

    Handle<Water> water;
    // The scene's light: its sun, and also its ambient light and fog.
    Handle<Lighting> lightsource;
    MoodSettings boat, mordax;

    void ChangeToBoatMood() { Apply(boat); }
    void ChangeToMordaxMood() { Apply(mordax); }
    // Takes the scene's present look as the boat mood, all but the fog.
    void RecordBoatMood();

    void OnStart() override;

private:
    void Apply(const MoodSettings& mood);
};
