/*
 * Overwrites the mesh's bounds once, at the start, so a later change of scale does not resize the
 * box.
 */
#include "ui/effects/MeshBounds.h"

#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

void MeshBounds::OnStart() {
    const MeshRenderer* renderer = Object().Find<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return;
    const Vec3 scale = Object().WorldScale();
    const Vec3 size{scale.x * 10, 4800, scale.z * 10};
    // Extents are half sizes: a world scale of 3 in x gives a size of 30 and an extent of 15, and
    // the height reaches 2400 either way.
    renderer->mesh->bounds = {.center = {}, .extents = size / 2};
    LogInfo("{} new bounds {}", Object().name, size);
}
