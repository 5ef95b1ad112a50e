/*
 * Adds speed times frame time to a running offset, so a change of speed alters the pace without
 * making the texture jump.
 */
#include "ui/effects/TextureUVScroller.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void TextureUVScroller::OnStart() {
    target = Object().Find<MeshRenderer>();
    if (target)
        target->OwnMaterial();
}

void TextureUVScroller::OnFrame() {
    timeWentY += Time::Delta() * speedY;
    timeWentX += Time::Delta() * speedX;
    texOffset = {timeWentX, timeWentY};
    if (target)
        target->OwnMaterial().textureOffset = texOffset;
}
