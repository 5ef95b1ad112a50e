/*
 * Sets the boats' mood before publishing itself as the scene's MoodLight.
 */
#include "match/hud/MoodChanger.h"

#include "match/GameLogic.h"
#include "match/SceneReferences.h"

void MoodChanger::OnStart() {
    ChangeToBoatMood();
    if (GameLogic::sceneRefs)
        GameLogic::sceneRefs->MoodLight = *this;
}
