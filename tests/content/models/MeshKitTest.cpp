/*
 * Builds solids with the mesh kit and checks them by measurement: soundness, triangle count,
 * enclosed volume, bounds and vertex paint. New parts are appended to the mesh passed in, so a
 * triangle count taken before a call marks where the new part begins, and MirrorX, Repaint and
 * Shade take such a mark as their start. The table of solids shares one plain paint and one askew
 * placement.
 */
#include "content/models/MeshKit.h"

#include "MeshChecks.h"

#include <gmock/gmock.h>

namespace {

struct SolidCase {
    const char* name;
    std::function<void(Mesh&)> add;
    float volume; // What the true shape holds.
    float share;  // How close the faceted one has to come.
    // Exact, since it follows from the subdivision: 24 sides of two triangles and two caps of 24 -
    // 2 make the cylinder's 92.
    int triangles;
};

const Paint plain;
// Turned, stretched and moved, so that a solid is checked away from its own origin.
const Placement askew{.position = {3, -1, 2}, .rotation = Quat::Euler(20, 35, -10), .scale = {1, 1, 1}};

// Runs clockwise with y up and encloses 0.835, the area behind the slab's expected volume. The
// corner at (0.2, 0.1) bends inward, so the caps have to be cut as a concave polygon.
const std::array<Vec2, 5> arrowOutline{{{0, 1}, {0.5f, 0}, {0.2f, 0.1f}, {0.2f, -1}, {-0.5f, 0}}};

TEST(MeshKitTest, SolidsAreClosedFaceOutwardAndHoldAboutTheirShape) {
    const std::vector<SolidCase> cases{
        {"box", [](Mesh& m) { AddBox(m, {2, 3, 4}, plain, askew); }, 24, 0.001f, 12},
        {"bevelled box", [](Mesh& m) { AddRoundedBox(m, {2, 3, 4}, 0.5f, 1, plain, askew); }, 20, 0.02f, 60},
        {"rounded box", [](Mesh& m) { AddRoundedBox(m, {2, 3, 4}, 0.5f, 3, plain, askew); }, 22.24f, 0.03f, 252},
        {"cylinder", [](Mesh& m) { AddCylinder(m, 1, 1, 2, 24, plain, askew); }, 2 * pi, 0.02f, 92},
        {"cone", [](Mesh& m) { AddCylinder(m, 1, 0, 3, 24, plain, askew); }, pi, 0.02f, 46},
        {"ball", [](Mesh& m) { AddBall(m, 1, 16, 8, plain, askew); }, 4 * pi / 3, 0.08f, 224},
        {"torus", [](Mesh& m) { AddTorus(m, 2, 0.5f, 24, 12, plain, askew); }, 2 * pi * pi * 2 * 0.25f, 0.06f, 576},
        // A concave outline, swept with a point at one end and a cap at the other.
        {"arrow loft",
         [](Mesh& m) {
             // Five sides give 5 * 2 triangles between the first two sections, 5 more up to the
             // last, whose zero scale makes it a point, and 5 - 2 for the cap at z = 0.
             const std::array<Section, 3> sections{{{.z = 0}, {.z = 1, .offset = {0, 0.5f}}, {.z = 2, .scale = {}}}};
             AddLoft(m, arrowOutline, sections, plain, askew);
         },
         0, 0, 5 * 2 + 5 + 3},
        {"slab", [](Mesh& m) { AddSlab(m, arrowOutline, 0.1f, plain, askew); }, 0.1f * 0.835f, 0.001f, 16},
    };
    for (const SolidCase& solid : cases) {
        SCOPED_TRACE(solid.name);
        Mesh mesh;
        solid.add(mesh);
        EXPECT_TRUE(IsSoundSolid(mesh));
        EXPECT_EQ(mesh.TriangleCount(), solid.triangles);
        EXPECT_EQ(mesh.vertices.size(), mesh.indices.size()); // Flat shading: no corner is shared.
        // A volume of 0 skips this check, as for the arrow loft. The tolerance is relative: the
        // 24-sided cylinder encloses about 6.21 against a true 6.28, well inside its 2%.
        if (solid.volume > 0)
            EXPECT_NEAR(EnclosedVolume(mesh), solid.volume, solid.volume * solid.share);
    }
}

TEST(MeshKitTest, ShapesThatCannotCloseAreRefused) {
    Mesh mesh;
    const std::array<Vec2, 2> line{{{0, 0}, {1, 0}}};
    const std::array<Section, 2> ends{{{.z = 0}, {.z = 1}}};
    EXPECT_THROW(AddLoft(mesh, line, ends, plain), std::invalid_argument);
    EXPECT_THROW(AddLoft(mesh, arrowOutline, std::span(ends).first(1), plain), std::invalid_argument);
    EXPECT_THROW(AddLathe(mesh, line, 2, plain), std::invalid_argument);
    EXPECT_THROW(AddTorus(mesh, 1, 0.2f, 8, 2, plain), std::invalid_argument);
    EXPECT_THROW(MirroredOutline(line, {}, plain), std::invalid_argument);
    // The refused Add calls shared this mesh, so each has to throw before it adds a triangle.
    EXPECT_EQ(mesh.TriangleCount(), 0);
}

TEST(MeshKitTest, MirrorsStayClosedAndOutward) {
    Mesh mesh;
    const int fin = mesh.TriangleCount();
    AddSlab(mesh, arrowOutline, 0.1f, plain, {.position = {1, 0, 0}, .rotation = Quat::Euler(0, 30, 0)});
    // Mirrors from triangle 0 on and keeps the originals, so the slab's 16 triangles become 32.
    MirrorX(mesh, fin);
    EXPECT_TRUE(IsSoundSolid(mesh));
    EXPECT_EQ(mesh.TriangleCount(), 32);
    mesh.FitBounds();
    EXPECT_NEAR(mesh.bounds.center.x, 0, 1e-5f);

    Mesh part;
    AddCylinder(part, 1, 0.5f, 2, 6, plain);
    Mesh placed;
    // A negative scale on one axis turns a solid inside out unless its winding is reversed. The
    // two volumes scale by |-1 * 2 * 1| = 2 and by 0.5, hence the 2.5 below.
    Place(placed, part, {.position = {0, 5, 0}, .scale = {-1, 2, 1}});
    Place(placed, part, {.rotation = Quat::Euler(90, 0, 0), .scale = {1, 1, 0.5f}});
    EXPECT_TRUE(IsSoundSolid(placed));
    EXPECT_NEAR(EnclosedVolume(placed), EnclosedVolume(part) * 2.5f, 1e-4f);
}

TEST(MeshKitTest, PaintsReachTheVerticesOfTheFacesTheyAreFor) {
    Mesh mesh;
    AddBox(mesh, {1, 1, 1}, {.color = Color::Hex(0x336699), .paletteEntry = 1});
    const int lamp = mesh.TriangleCount();
    AddBall(mesh, 0.2f, 6, 3, {.color = Color::Hex(0xFFDD00), .glow = 255}, {.position = {0, 1, 0}});
    // Only the box reaches below y = 0, so the centre test keeps the ball out. Returning nothing
    // leaves a face's paint as it was.
    Repaint(mesh, 0, [&](Vec3 center, Vec3 normal) -> std::optional<Paint> {
        if (normal.y < -0.9f && center.y < 0)
            return Paint{.color = Color::white, .paletteEntry = 2, .hinge = 255};
        return std::nullopt;
    });
    Shade(mesh, lamp, 0.5f);

    std::map<int, int> verticesByEntry;
    for (const MeshVertex& vertex : mesh.vertices)
        ++verticesByEntry[vertex.paletteEntry];
    // The box has 12 triangles, so 36 vertices: 6 on the repainted underside and 30 elsewhere. The
    // map sorts its keys, so the pairs can be listed by entry.
    EXPECT_THAT(verticesByEntry, testing::ElementsAre(testing::Pair(0, 3 * (mesh.TriangleCount() - lamp)),
                                                      testing::Pair(1, 30), testing::Pair(2, 6)));
    for (const MeshVertex& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.hinge == 255, vertex.paletteEntry == 2);
        if (vertex.glow == 255)
            EXPECT_EQ(vertex.color, Pixel(Color::Hex(0xFFDD00).Shaded(0.5f)));
    }

    // Entry 0 stays white even though black is passed for it, while entry 1 comes through as
    // given.
    const auto material = PaletteMaterial("Reef", {Color::black, Color::Hex(0xFF0000)});
    EXPECT_EQ(material->palette[0], Color::white);
    EXPECT_EQ(material->palette[1], Color::Hex(0xFF0000));
    EXPECT_TRUE(material->isLit);
}

} // namespace
