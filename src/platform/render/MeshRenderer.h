#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Visual.h"

// Draws a mesh at its object's placement.
class MeshRenderer final : public Visual {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material; // Shared. With none, the mesh is lit in its vertex colours.

    Color tint;      // Multiplies the material's colour. Alpha below 1 fades even an opaque one.
    float flash = 0; // 1 is all white.

    // The pose, about the mesh's joints. Sideways moves are shares of the spine's length.
    float bend = 0;       // Curves both ends toward +x.
    float sway = 0;       // How far a wave that runs down the spine throws the tail.
    float swayPhase = 0;  // In beats.
    float hingeAngle = 0; // Degrees; positive drops what lies ahead of the hinge.

    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    // A copy of the material that only this renderer wears, made on first asking.
    Material& OwnMaterial();

    // Around the mesh in any pose.
    BoundingSphere WorldSphere() const;

private:
    friend class MeshPainter;
    friend class Renderer;

    void Submit(Shot& shot) override;

    mutable uint64_t seenInFrame = 0; // The last frame that drew it.

    std::weak_ptr<Material> ownMaterial;
};

// Replaces the mesh renderers below `root` with a few large ones, one for each material and patch of ground, which
// draw much faster. For scenery only: the parts no longer move or hide by themselves.
void MergeStaticMeshes(SceneObject& root, float patchSize = 150);
