/*
 * Works the offset out from the clock each frame and keeps no running sum, so a change of speed
 * moves the texture at once to where that speed would have brought it.
 */
#include "ui/effects/scrollUV.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void scrollUV::OnStart() {
    target = Object().Find<MeshRenderer>();
}

void scrollUV::OnFrame() {
    const auto now = static_cast<float>(Time::Now());
    if (target)
        target->OwnMaterial().textureOffset = {now * ScrollU, now * ScrollV};
}
