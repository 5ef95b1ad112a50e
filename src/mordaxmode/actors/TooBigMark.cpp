/*
 * Compares the shared last-told level with the requirement at each telling and each enabling; a
 * level equal to the requirement already hides the mark.
 */
#include "mordaxmode/actors/TooBigMark.h"

#include "mordaxmode/run/GameEvents.h"
#include "platform/scene/SceneObject.h"

void TooBigMark::OnStart() {
    GameEvents::Receive<MordaxModeEvents::SharkLevel>().Subscribe(this, &TooBigMark::OnSharkLevel);
}

void TooBigMark::OnEnable() {
    Refresh();
}

void TooBigMark::OnSharkLevel(const MordaxModeEvents::SharkLevel& told) {
    *heardLevel = told.level;
    Refresh();
}

void TooBigMark::Refresh() {
    if (mark)
        mark->SetActive(*heardLevel < levelRequirement);
}
