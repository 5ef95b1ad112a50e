/*
 * Instantiates the template at each point, then looks for the id component above the new object
 * and, failing that, below it, inactive children included.
 */
#include "match/ArcSpawner.h"

#include "match/PickUpID.h"
#include "platform/scene/SceneObject.h"

void ArcSpawner::SpawnPickups(const std::vector<Vec3>& points, const std::vector<std::string>& ids) {
    if (!pickupTemplate)
        return;
    for (size_t i = 0; i < points.size(); ++i) {
        SceneObject& pickup = pickupTemplate.Instantiate(points[i]);
        PickUpID* identity = pickup.FindInParents<PickUpID>();
        if (!identity)
            identity = pickup.FindInChildren<PickUpID>(Inactive::Include);
        // With 3 points and 2 ids, the third pickup is made without a SetId call.
        if (identity && i < ids.size())
            identity->SetId(ids[i]);
    }
}
