/*
 * Makes and removes pickups. CreatePickUp copies the template that the container finds for the
 * event and stamps the instance id on the copy; RemovePickUp looks an instance id up in the shared
 * pickUpsInScene map.
 */
#include "match/GameLogic.h"

#include "core/io/Log.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "match/pickups/PickUpID.h"
#include "netschema/NetEvents.h"
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

// The swimmers that the host spawns and the avatars eat, the same on every device.

SceneObject* GameLogic::CreatePickUp(const CreatePickUpEvent& event, const PickUpContainerConfig& container) {
    const Template* source = container.Find(event.PickUpId);
    if (!source) {
        Log::Warning(fmt::format("No pickup template is named \"{}\"; that pickup is not made", event.PickUpId.Get()));
        return nullptr;
    }
    SceneObject& copy = source->Instantiate(event.Position, event.Rotation);
    // The id component may also sit on a child that is switched off, which the second search
    // includes.
    PickUpID* id = copy.FindInParents<PickUpID>();
    if (!id)
        id = copy.FindInChildren<PickUpID>(Inactive::Include);
    if (id)
        id->SetId(event.InstanceId);
    return &copy;
}

void GameLogic::RemovePickUp(const std::string& instanceId) {
    const auto found = pickUpsInScene->find(instanceId);
    if (found == pickUpsInScene->end())
        return;
    // The entry goes even if its pickup is already gone; an unknown id has returned above.
    if (PickUpID* pickup = found->second.Get())
        ::Destroy(Handle<SceneObject>(pickup->Object()));
    pickUpsInScene->erase(found);
}
