#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <optional>
#include <span>

// What the game's models are made with. Every solid comes out closed, facing outward and flat-shaded: each face sits
// on three vertices of its own, with the face's normal. Solids are built about their own origin and then put where
// `at` says, so one recipe serves both sides of a boat or a row of teeth. A shape that cannot close, such as an
// outline of two points, throws std::invalid_argument.
//
//     Mesh mesh;
//     AddRoundedBox(mesh, {3.6f, 2.2f, 4}, 0.3f, 1, {.color = Color::white}, {.position = {0, 1.1f, -0.5f}});
//     const int fin = mesh.TriangleCount();
//     AddSlab(mesh, finOutline, 0.02f, finPaint, {.position = {0.12f, 0, 0.2f}});
//     MirrorX(mesh, fin);
//     mesh.FitBounds();

// How the faces of a solid are painted.
struct Paint {
    Color color;              // Multiplied by the palette entry that the face names.
    uint8_t paletteEntry = 0; // Entry 0 is white on the game's materials, so such faces keep their own colour.
    uint8_t glow = 0;         // 255 ignores the light.
    uint8_t hinge = 0;        // 255 follows the mesh's hinge all the way.
};

// Where a loft passes. Its outline is scaled, then moved, in the x-y plane at this z.
struct Section {
    float z = 0;
    Vec2 scale{1, 1}; // 0 on both axes closes the loft in a point there.
    Vec2 offset;
};

// An outline in the x-y plane carried through the sections, which run in order along z. The ends that are not points
// get flat caps. The outline may run either way round but must not cross itself. `edgePaints`, when given, holds one
// paint for each point: the band from that point to the next wears it, and the caps wear `paint`.
void AddLoft(Mesh& mesh, std::span<const Vec2> outline, std::span<const Section> sections, const Paint& paint,
             const Placement& at = {}, std::span<const Paint> edgePaints = {});

// An outline that is alike on both sides of x = 0, made from its right half. The half runs from a point on the axis
// to its last point, with a paint for each of its edges; `across` paints the edge that joins the halves there.
struct Outline {
    std::vector<Vec2> points;
    std::vector<Paint> edgePaints;
};
Outline MirroredOutline(std::span<const Vec2> half, std::span<const Paint> halfPaints, const Paint& across);

// The outline in the x-y plane, `thickness` deep along z and centred on z = 0: for fins, plates and signs.
void AddSlab(Mesh& mesh, std::span<const Vec2> outline, float thickness, const Paint& paint, const Placement& at = {});

// A profile of (radius, height) points turned about the y axis with `sides` faces. A point of radius 0 is a pole;
// an end away from the axis gets a flat cap. `bandPaints`, when given, holds one paint for each point: the band from
// that point to the next wears it.
void AddLathe(Mesh& mesh, std::span<const Vec2> profile, int sides, const Paint& paint, const Placement& at = {},
              std::span<const Paint> bandPaints = {});

// From y = 0 up to `height`. A top radius of 0 makes a cone.
void AddCylinder(Mesh& mesh, float bottomRadius, float topRadius, float height, int sides, const Paint& paint,
                 const Placement& at = {});

// Centred on the origin. `rings` counts the bands from pole to pole, at least 2.
void AddBall(Mesh& mesh, float radius, int sides, int rings, const Paint& paint, const Placement& at = {});

// A ring lying level about the origin, as a life ring or a swim ring does.
void AddTorus(Mesh& mesh, float radius, float tubeRadius, int sides, int tubeSides, const Paint& paint,
              const Placement& at = {});

// Centred on the origin.
void AddBox(Mesh& mesh, Vec3 size, const Paint& paint, const Placement& at = {});
// With its edges rounded off in `steps` facets of `radius`; one step bevels them. The radius is kept below half
// the smallest side.
void AddRoundedBox(Mesh& mesh, Vec3 size, float radius, int steps, const Paint& paint, const Placement& at = {});

// The edits below act on the faces from triangle `from` on: take mesh.TriangleCount() before adding them.

// Adds a copy of those faces reflected across x = 0, still facing outward.
void MirrorX(Mesh& mesh, int from);

// Gives those faces the paint that `paintOf` returns for them, from each face's centre and normal; faces for which
// it returns nothing keep theirs. This is how hair is laid on a head.
using PaintRule = std::function<std::optional<Paint>(Vec3 center, Vec3 normal)>;
void Repaint(Mesh& mesh, int from, const PaintRule& paintOf);

// Multiplies the colour of those faces: below 1 darkens, as fire does.
void Shade(Mesh& mesh, int from, float factor);

// Adds a whole mesh that was made with the kit where `at` says. A placement that mirrors keeps the faces facing
// outward.
void Place(Mesh& mesh, const Mesh& part, const Placement& at);

// The space that the faces from triangle `from` on enclose, if they are closed: negative when they face inward.
float EnclosedVolume(const Mesh& mesh, int from = 0);

// A palette as the game's materials wear it. Entry 0 stays white, so faces that name it show their own colour.
using Palette = std::array<Color, paletteSize>;

// A lit, opaque material in those colours. A colour swap is another material on the same mesh.
std::shared_ptr<Material> PaletteMaterial(std::string name, const Palette& palette);
