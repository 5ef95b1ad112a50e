#include "match/Radar.h"

#include "match/PlayerBehavior.h"
#include "netschema/PlayerState.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

bool Radar::BotTarget::HasTarget() const {
    if (pu)
        return true;
    return pb && pb->Entity().IsAttached() && !pb->State().PlayerInfo.IsDisabled;
}

SceneObject* Radar::BotTarget::Object() const {
    if (pu)
        return pu.Get();
    return pb ? &pb->Object() : nullptr;
}

void Radar::SetBotDifficulty(int ratio, int displacement) {
    botPickupRatio = ratio;
    botPickupRatioDisplacement = displacement;
    botPickup = displacement == 0 ? ratio : GameRandom().Int(ratio - displacement, ratio + displacement);
}

void Radar::CheckEntitiesInBounds() {
    // The sensor reports what it meets again once it is back on; what it saw before the respawn is stale.
    enemyShark = nullptr;
}

Collider* Radar::SensorCollider() const {
    return Object().Find<Collider>();
}
