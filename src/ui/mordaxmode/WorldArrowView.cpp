/*
 * Shifts the arrow from where it stands, so calls add up: two default offsets make 10 units.
 */
#include "ui/mordaxmode/WorldArrowView.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

void WorldArrowView::OffsetZBy(float ZOffset) {
    if (!arrow)
        return;
    SceneObject& moved = arrow->Object();
    moved.SetPosition(moved.Position() + moved.Rotation() * Vec3{0, 0, -ZOffset});
}
