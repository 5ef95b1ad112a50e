/*
 * Copies a stored set of colours and fog onto the scene's light and water, or reads the boat's
 * colours back from them. Light and water are each optional: a missing one is skipped and the
 * other still changes.
 */
#include "ui/match/MoodChanger.h"

#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "platform/render/Lighting.h"
#include "platform/render/Water.h"

void MoodChanger::OnStart() {
    // Applied before the registration below, so whoever reaches this object through the scene
    // references finds the boat look in place.
    ChangeToBoatMood();
    if (GameLogic::sceneRefs)
        GameLogic::sceneRefs->MoodLight = this;
}

void MoodChanger::Apply(const MoodSettings& mood) {
    if (lightsource) {
        lightsource->groundColor = mood.groundColor;
        lightsource->equatorColor = mood.equatorColor;
        lightsource->skyColor = mood.skyColor;
        lightsource->fogDensity = mood.fogDensity;
        lightsource->fogColor = mood.fogColor;
    }
    if (water) {
        water->shallowColor = mood.shallowColorWaterTint;
        water->deepSeaColor = mood.deepSeaColorWaterTint;
    }
    if (lightsource)
        lightsource->sunColor = mood.lightColor;
}

// The fog values already in `boat` stay, and the next switch to the boat mood writes those to the
// light.
void MoodChanger::RecordBoatMood() {
    if (lightsource) {
        boat.groundColor = lightsource->groundColor;
        boat.equatorColor = lightsource->equatorColor;
        boat.skyColor = lightsource->skyColor;
        boat.lightColor = lightsource->sunColor;
    }
    if (water) {
        boat.shallowColorWaterTint = water->shallowColor;
        boat.deepSeaColorWaterTint = water->deepSeaColor;
    }
}
