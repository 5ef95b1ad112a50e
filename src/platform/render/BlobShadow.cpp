/*
 * Draws a soft disc flattened onto the ground under its object, with size, heading and opacity
 * taken from the object's world placement.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/Resources.h"
#include "platform/scene/SceneObject.h"

void BlobShadow::Draw(DrawList& list, const CameraView&) {
    const Placement& placement = Object().WorldPlacement();
    const float height = std::abs(placement.position.y - groundHeight);
    // With a fadeHeight of 60, an object 15 away keeps 0.75 of the opacity; 0 or less turns fading
    // off.
    const float fade = fadeHeight > 0 ? 1 - Clamp01(height / fadeHeight) : 1;
    if (fade <= 0)
        return;
    // Turns with the object's heading only, so that a rolling boat keeps its shadow flat.
    Vec3 ahead = placement.rotation * Vec3::forward;
    ahead = Vec3{ahead.x, 0, ahead.z}.Normalized();
    // An object pointing straight up or down has no heading left once y is removed.
    if (ahead == Vec3::zero)
        ahead = Vec3::forward;
    const Vec3 aside{ahead.z, 0, -ahead.x};
    // Raised slightly, to stay clear of the ground itself.
    const Vec3 center = placement.position.WithY(groundHeight + 0.05f);
    const float width = size.x * std::abs(placement.scale.x) / 2, length = size.y * std::abs(placement.scale.z) / 2;
    list.AddPatch({.texture = Resources::SoftDisc().get()}, center, aside * width, ahead * length,
                  color.WithAlpha(color.a * fade));
}
