/*
 * Builds each solid as a row of rings, all with the same number of points, and joins neighbouring
 * rings with bands of triangles. Slabs and boxes are reduced to lofts, cylinders and balls to
 * lathes; lofts, lathes and the torus make their rings and hand them to AddBands. That function
 * adds the bands and the end caps, then settles the solid once, which places it and turns it
 * outward. The shapes therefore need not care which way their outline or profile runs, only that
 * bands and caps agree with each other.
 */
#include "content/models/MeshFaces.h"

#include <numeric>

namespace {

using Ring = std::vector<Vec3>;
using Corners = std::array<int, 3>;
using BandPaint = std::function<const Paint&(int band, int point)>;

float Turn(Vec2 from, Vec2 via, Vec2 to) {
    // Twice the signed area of the triangle, positive for a counter-clockwise turn: (0,0), (1,0),
    // (1,1) gives 1. Zero means the three points lie in a line.
    return (via.x - from.x) * (to.y - from.y) - (via.y - from.y) * (to.x - from.x);
}

// Cuts a simple polygon into triangles whose corners run the polygon's way round, by clipping ears.
std::vector<Corners> Triangulate(std::span<const Vec2> polygon) {
    const auto count = static_cast<int>(polygon.size());
    std::vector<Corners> triangles;
    // Otherwise n points yield n - 2 triangles. They hold indices, not positions, so one result
    // can cap rings of different size and place.
    if (count < 3)
        return triangles;
    float area = 0;
    for (int i = 0; i < count; ++i)
        area += Turn({}, polygon[i], polygon[(i + 1) % count]);
    // The sign lets the tests below treat both directions alike. The unit square taken
    // counter-clockwise sums to 2, so `way` is 1; taken clockwise it sums to -2 and `way` is -1.
    const float way = area < 0 ? -1.0f : 1.0f;

    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](size_t at) {
        const size_t size = left.size();
        const int a = left[(at + size - 1) % size], b = left[at], c = left[(at + 1) % size];
        // Only a corner that bulges outward can be an ear; a hollow or straight one is passed
        // over.
        if (Turn(polygon[a], polygon[b], polygon[c]) * way <= 0)
            return false;
        for (const int other : left) {
            if (other == a || other == b || other == c)
                continue;
            const Vec2 p = polygon[other];
            // A point on the triangle's border counts as inside, so it too stops the corner from
            // being cut off.
            if (Turn(polygon[a], polygon[b], p) * way >= 0 && Turn(polygon[b], polygon[c], p) * way >= 0 &&
                Turn(polygon[c], polygon[a], p) * way >= 0)
                return false;
        }
        return true;
    };
    while (left.size() > 3) {
        size_t ear = 0; // A polygon with no ear left is degenerate: then any corner will do.
        for (size_t at = 0; at < left.size(); ++at)
            if (isEar(at)) {
                ear = at;
                break;
            }
        const size_t size = left.size();
        triangles.push_back({left[(ear + size - 1) % size], left[ear], left[(ear + 1) % size]});
        // One corner goes on each pass, whether or not an ear was found, so the loop is sure to
        // end.
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

void AddUnlessFlat(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
    // Drops triangles that have lost a side because a ring shrank to a point. The comparison is
    // exact, so a ring meant as a point must have identical coordinates throughout.
    if (a != b && b != c && c != a)
        MeshFaces::Add(mesh, a, b, c, paint);
}

bool IsPoint(const Ring& ring) {
    return std::ranges::all_of(ring, [&](Vec3 point) { return point == ring.front(); });
}

// Joins each ring to the next with a band of faces, each ring closing on itself. Rings that are points make the
// band a fan; `cap` closes the ends that are not, with triangles over the ring's points in the ring's own order.
void AddBands(Mesh& mesh, const std::vector<Ring>& rings, bool loopsAlong, const std::vector<Corners>& cap,
              const Paint& capPaint, const BandPaint& paintOf, const Placement& at) {
    const int from = mesh.TriangleCount();
    const auto ringCount = static_cast<int>(rings.size());
    // Three rings make two bands, or three when the last ring joins the first again, as in a
    // torus.
    const int bands = loopsAlong ? ringCount : ringCount - 1;
    for (int band = 0; band < bands; ++band) {
        const Ring& near = rings[band];
        const Ring& far = rings[(band + 1) % ringCount];
        const auto points = static_cast<int>(near.size());
        for (int i = 0; i < points; ++i) {
            const int j = (i + 1) % points;
            const Paint& paint = paintOf(band, i);
            // The four-sided patch is split along near[i] to far[j]. If the far ring is a point
            // this first triangle vanishes, and if the near one is, the second does, which leaves
            // a single fan triangle.
            AddUnlessFlat(mesh, near[i], far[i], far[j], paint);
            AddUnlessFlat(mesh, near[i], far[j], near[j], paint);
        }
    }
    if (!loopsAlong) {
        if (!IsPoint(rings.front()))
            for (const auto [a, b, c] : cap)
                AddUnlessFlat(mesh, rings.front()[a], rings.front()[b], rings.front()[c], capPaint);
        if (!IsPoint(rings.back()))
            for (const auto [a, b, c] : cap)
                AddUnlessFlat(mesh, rings.back()[a], rings.back()[c], rings.back()[b], capPaint);
    }
    // Called once the caps are in, because the sign of the volume is only reliable for a closed
    // solid.
    MeshFaces::Settle(mesh, from, at);
}

std::vector<Vec2> Circle(int sides) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(sides);
        // The first point is (1, 0) and is not repeated at the end, since the rings close on
        // themselves.
        points.push_back({std::cos(angle), std::sin(angle)});
    }
    return points;
}

BandPaint Either(std::span<const Paint> paints, const Paint& paint, bool byBand) {
    // The function keeps a view of `paints` and a reference to `paint`, so it must not outlive the
    // call that supplied them. An index past the end of `paints` falls back to `paint`, which also
    // covers an empty list.
    return [paints, &paint, byBand](int band, int point) -> const Paint& {
        const auto index = static_cast<size_t>(byBand ? band : point);
        return index < paints.size() ? paints[index] : paint;
    };
}

} // namespace

void AddLoft(Mesh& mesh, std::span<const Vec2> outline, std::span<const Section> sections, const Paint& paint,
             const Placement& at, std::span<const Paint> edgePaints) {
    if (outline.size() < 3 || sections.size() < 2)
        throw std::invalid_argument("A loft needs three points and two sections");
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : outline) {
            // A scale of 0 sends each point to exactly the offset, which is what IsPoint looks
            // for.
            const Vec2 placed = point * section.scale + section.offset;
            ring.push_back({placed.x, placed.y, section.z});
        }
    }
    AddBands(mesh, rings, false, Triangulate(outline), paint, Either(edgePaints, paint, false), at);
}

Outline MirroredOutline(std::span<const Vec2> half, std::span<const Paint> halfPaints, const Paint& across) {
    if (half.size() < 2 || halfPaints.size() + 1 != half.size())
        throw std::invalid_argument("A mirrored outline needs two points and a paint between each two");
    Outline outline;
    outline.points.reserve(half.size() * 2 - 1);
    outline.edgePaints.reserve(half.size() * 2 - 1);
    outline.points.assign(half.begin(), half.end());
    outline.edgePaints.assign(halfPaints.begin(), halfPaints.end());
    outline.edgePaints.push_back(across);
    // The axis point is left out, as both halves share it. Points p0, p1, p2 with paints A, B
    // become p0, p1, p2, p2', p1' with paints A, B, across, B, A, so each edge matches its
    // reflection.
    for (size_t i = half.size() - 1; i > 0; --i) {
        outline.points.push_back({-half[i].x, half[i].y});
        outline.edgePaints.push_back(halfPaints[i - 1]);
    }
    return outline;
}

void AddSlab(Mesh& mesh, std::span<const Vec2> outline, float thickness, const Paint& paint, const Placement& at) {
    const std::array<Section, 2> faces{{{.z = -thickness / 2}, {.z = thickness / 2}}};
    AddLoft(mesh, outline, faces, paint, at);
}

void AddLathe(Mesh& mesh, std::span<const Vec2> profile, int sides, const Paint& paint, const Placement& at,
              std::span<const Paint> bandPaints) {
    if (profile.size() < 2 || sides < 3)
        throw std::invalid_argument("A lathe needs two points and three sides");
    const std::vector<Vec2> circle = Circle(sides);
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        // A radius of 0 puts the whole ring on the axis, where it counts as a point and gets no
        // cap.
        for (const Vec2 around : circle)
            ring.push_back({around.x * point.x, point.y, around.y * point.x});
    }
    AddBands(mesh, rings, false, Triangulate(circle), paint, Either(bandPaints, paint, true), at);
}

void AddCylinder(Mesh& mesh, float bottomRadius, float topRadius, float height, int sides, const Paint& paint,
                 const Placement& at) {
    const std::array<Vec2, 2> profile{{{bottomRadius, 0}, {topRadius, height}}};
    AddLathe(mesh, profile, sides, paint, at);
}

void AddBall(Mesh& mesh, float radius, int sides, int rings, const Paint& paint, const Placement& at) {
    rings = std::max(rings, 2);
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = pi * static_cast<float>(ring) / static_cast<float>(rings);
        // The poles are exact, so that their fans close.
        const bool isPole = ring == 0 || ring == rings;
        // In floating point sin(pi) is not quite 0, and the top ring would be a tiny circle
        // instead of a point. With radius 1 and four rings the heights run -1, -0.71, 0, 0.71, 1.
        profile.push_back({isPole ? 0 : radius * std::sin(angle), -radius * std::cos(angle)});
    }
    AddLathe(mesh, profile, sides, paint, at);
}

void AddTorus(Mesh& mesh, float radius, float tubeRadius, int sides, int tubeSides, const Paint& paint,
              const Placement& at) {
    if (sides < 3 || tubeSides < 3)
        throw std::invalid_argument("A torus needs three sides each way");
    const std::vector<Vec2> around = Circle(sides), tube = Circle(tubeSides);
    std::vector<Ring> rings;
    for (const Vec2 direction : around) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : tube) {
            // For radius 2 and tube radius 0.5 this runs from 1.5 at the inner side to 2.5 at the
            // outer.
            const float reach = radius + tubeRadius * point.x;
            ring.push_back({direction.x * reach, tubeRadius * point.y, direction.y * reach});
        }
    }
    AddBands(mesh, rings, true, {}, paint, Either({}, paint, false), at);
}

void AddBox(Mesh& mesh, Vec3 size, const Paint& paint, const Placement& at) {
    const Vec3 half = size / 2;
    const std::array<Vec2, 4> outline{{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    const std::array<Section, 2> ends{{{.z = -half.z}, {.z = half.z}}};
    AddLoft(mesh, outline, ends, paint, at);
}

void AddRoundedBox(Mesh& mesh, Vec3 size, float radius, int steps, const Paint& paint, const Placement& at) {
    const Vec3 half = size / 2;
    // Staying under half the smallest side keeps the end sections from shrinking to nothing and
    // the corner arcs from meeting.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}) * 0.99f);
    steps = std::max(steps, 1);
    if (radius <= 0)
        return AddBox(mesh, size, paint, at);

    // The outline is the box's side with its corners rounded; the sections round off its ends the same way.
    std::vector<Vec2> outline;
    const std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 sign = corners[corner];
        const Vec2 center{sign.x * (half.x - radius), sign.y * (half.y - radius)};
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                (static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps)) * pi / 2;
            outline.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    std::vector<Section> sections;
    for (int end = -1; end <= 1; end += 2)
        for (int step = 0; step <= steps; ++step) {
            // From the flat end (angle 0) out to the full outline (angle 90°).
            const int i = end < 0 ? step : steps - step;
            const float angle = static_cast<float>(i) / static_cast<float>(steps) * pi / 2;
            const float inset = radius * (1 - std::sin(angle));
            const float z = half.z - radius * (1 - std::cos(angle));
            // A cube of side 2 with radius 0.5 and one step gets z = -1, -0.5, 0.5, 1 with scales
            // 0.5, 1, 1, 0.5. Counting `i` down at the far end keeps z rising.
            sections.push_back({.z = end * z, .scale = {(half.x - inset) / half.x, (half.y - inset) / half.y}});
        }
    AddLoft(mesh, outline, sections, paint, at);
}
