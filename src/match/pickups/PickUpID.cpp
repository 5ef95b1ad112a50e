#include "match/pickups/PickUpID.h"

#include "match/GameLogic.h"
#include "platform/scene/SceneObject.h"

const std::string& PickUpID::Id() const {
    static const std::string none;
    return id ? *id : none;
}

void PickUpID::SetId(std::string newId) {
    id = std::move(newId);
    GameLogic::pickUpsInScene->try_emplace(*id, *this);
}

void PickUpID::OnWake() {
    // A pickup outlives the wreck or dropper it came from.
    Object().SetParent(nullptr);
    if (!presetId.empty())
        SetId(presetId);
}
