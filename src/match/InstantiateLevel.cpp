/*
 * The random turn is in whole degrees about the vertical axis, and every Lighting found in the
 * scenes gets the same density.
 */
#include "match/InstantiateLevel.h"

#include "platform/math/Random.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Scenes.h"

void InstantiateLevel::OnWake() {
    const float degrees = static_cast<float>(GameRandom().Int(0, 360));
    levelTemplate.Instantiate(Vec3{0, -100, 0}, Quat::Euler(0, degrees, 0));
    for (Lighting* lighting : Scenes::FindAll<Lighting>())
        lighting->fogDensity = 0.005f;
}
