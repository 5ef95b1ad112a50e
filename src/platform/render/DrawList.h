#pragma once

#include "platform/math/Placement.h"
#include "platform/math/Rect.h"
#include "platform/render/CameraView.h"
#include "platform/render/Material.h"
#include "platform/render/Visual.h"

#include <optional>

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color; // Multiplies the texture.
};

// Flat, unlit, two-sided triangles, drawn in the order given. Neighbours with the same style share one draw call.
// Textures and models are only pointed at, so they must last until the frame has been drawn.
class DrawList {
public:
    struct Style {
        const Texture* texture = nullptr; // None is plain white, and the fastest to draw.
        std::optional<Rect> clip;         // In screen pixels.
        Blend blend = Blend::Transparent;

        bool operator==(const Style&) const = default;
    };

    // The running mesh renderers of a tree, lit from the front, without perspective and with a depth of their own.
    struct Model {
        SceneObject* root = nullptr;
        Placement worldToScreen; // To pixels, with z away from the viewer at the same scale.
        float alpha = 1;
        std::optional<Rect> clip;
    };

    struct Batch {
        Style style;
        uint32_t firstIndex = 0, indexCount = 0;
        Model model; // Drawn in place of triangles when it has a root.
    };

    // `corners` count from the first of `added`, three to a triangle.
    void AddTriangles(const Style& style, std::span<const DrawVertex> added, std::span<const uint32_t> corners);
    // The corners in order around the edge.
    void AddQuad(const Style& style, const std::array<DrawVertex, 4>& corners);
    // A quad that reaches `right` and `up` from its centre, and as far the other way.
    void AddPatch(const Style& style, Vec3 center, Vec3 right, Vec3 up, Pixel color, Rect uv = {{0, 0}, {1, 1}});
    // A band: the left and right edge of each cross-section in turn.
    void AddStrip(const Style& style, std::span<const DrawVertex> edges);
    // Only on the overlay.
    void AddModel(const Model& model);
    void Clear();

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

// In the order of drawing. All but the overlay are in world space.
enum class DrawStage {
    Surface,    // Lies on the water, under whatever swims: wakes and shadows.
    World,      // Among the meshes, hidden by those in front.
    AboveWorld, // Hidden by nothing and always at full resolution: name tags.
    Overlay,    // In pixels from the bottom left of the screen. Needs no camera.
};

// A component that makes its triangles anew for each frame that is drawn, and is never asked otherwise.
// Meshes and effects on or below the object of an overlay source are left out of the world.
class DrawSource : public Visual {
public:
    virtual DrawStage Stage() const = 0;
    // Within a stage, higher is drawn later; equals go in order of creation.
    virtual int DrawOrder() const { return 0; }
    // Must not create, destroy, activate or deactivate anything.
    virtual void Draw(DrawList& list, const CameraView& view) = 0;

private:
    void Submit(Shot& shot) final;
};
