/*
 * Gives a mesh its place, pose and material in the scene, and bakes still scenery into fewer
 * renderers. Submit hands a drawable renderer to the shot, and WorldSphere is what MeshPainter
 * culls and sorts by, so the sphere has to allow for the pose.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Shot.h"
#include "platform/scene/SceneObject.h"

#include <map>

Material& MeshRenderer::OwnMaterial() {
    // The weak pointer remembers which copy was made here. If another material has been assigned
    // since, the two differ and the new one is copied.
    if (const auto own = ownMaterial.lock(); own && own == material)
        return *own;
    material = std::make_shared<Material>(material ? *material : Material{});
    ownMaterial = material;
    return *material;
}

BoundingSphere MeshRenderer::WorldSphere() const {
    if (!mesh)
        return {Object().Position(), 0};
    const Bounds& bounds = mesh->bounds;
    // With extents of length 5, a spine of 4, bend 0.5 and sway 0.25, the radius is 5 + 4 * 0.75 =
    // 8; a largest scale of 2 makes it 16.
    float radius = bounds.extents.Length();
    const MeshJoints& joints = mesh->joints;
    // A bend moves each end sideways by up to its share of the spine; a hinge swings its part about its point.
    radius += joints.spineLength * (std::abs(bend) + std::abs(sway));
    // Half a turn carries the centre furthest, to twice its distance from the hinge.
    if (hingeAngle != 0)
        radius += 2 * Distance(joints.hingePoint, bounds.center);
    const Placement& placement = Object().WorldPlacement();
    const Vec3 scale = placement.scale;
    const float largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return {placement.ToOuter(bounds.center), radius * largestScale};
}

void MeshRenderer::Submit(Shot& shot) {
    if (mesh && mesh->TriangleCount() > 0)
        shot.Add(*this);
}

void MergeStaticMeshes(SceneObject& root, float patchSize) {
    struct Key {
        std::shared_ptr<Material> material;
        int column, row;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, std::shared_ptr<Mesh>> merged;
    const Placement& rootPlacement = root.WorldPlacement();
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        // Baking copies only the resting vertices, so a pose, tint or flash would be lost; such
        // renderers stay as they are.
        const bool isPosed = renderer->bend != 0 || renderer->sway != 0 || renderer->hingeAngle != 0;
        const bool isTinted = renderer->tint != Color::white || renderer->flash != 0;
        if (!renderer->mesh || !renderer->IsEnabled() || isPosed || isTinted)
            continue;
        const Vec3 at = renderer->Object().Position();
        // Materials match by pointer, not by looks. Flooring keeps both sides of zero apart: with
        // patches of 150, x = -10 falls in column -1 and x = 10 in column 0.
        const Key key{renderer->material, FloorToInt(at.x / patchSize), FloorToInt(at.z / patchSize)};
        auto& mesh = merged[key];
        if (!mesh)
            mesh = std::make_shared<Mesh>();
        mesh->Append(*renderer->mesh, rootPlacement.ToInner(renderer->Object().WorldPlacement()));
        renderer->SetEnabled(false);
        Destroy(Handle<Component>(renderer));
    }
    int patch = 0;
    for (auto& [key, mesh] : merged) {
        mesh->FitBounds();
        root.AddChild(fmt::format("merged{}", patch++)).Add<MeshRenderer>(mesh, key.material);
    }
}
