/*
 * Shows a death effect when an attached avatar's collider enters, chosen by the avatar's state at
 * that moment.
 */
#include "match/weapons/OnDeathEvent.h"

#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

void OnDeathEvent::OnTriggerBegin(Collider& other) {
    // A gun's sensor reaches far past its boat.
    if (other.Object().Find<Radar>())
        return;
    PlayerBehavior* avatar = other.Object().FindInParents<PlayerBehavior>();
    if (!avatar || !avatar->Entity().IsAttached())
        return;
    const PlayerInfo& info = avatar->State().PlayerInfo;
    const Template* effect = nullptr;
    // Mordax is tested first, so its effect shows even when it is disabled, while a disabled boat
    // gets none.
    if (info.IsShark)
        effect = &sharkDeathVFX;
    else if (!info.IsDisabled)
        effect = &boatDeathVFX;
    // The pointer is null when no case applied; the second test skips a template that was left
    // unset.
    if (effect && *effect)
        effect->Instantiate(Object().Position(), Object().Rotation());
}
