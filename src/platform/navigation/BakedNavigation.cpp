/*
 * Bakes named floor areas and obstacles into a flat navigation mesh with Recast, then answers
 * questions about it through Detour. Bake runs the stages in order, each feeding the next, and
 * KeepLargestPiece then closes all but the largest connected part. Failures end up in `problem`,
 * which Of logs when it first fetches the result. The queries share a pattern: Nearest snaps a
 * position to a polygon, FilterFor chooses the polygons that count, and results are brought back
 * with Leveled.
 */
#include "platform/navigation/BakedNavigation.h"

#include "platform/navigation/BackgroundBake.h"

#include "platform/base/Log.h"
#include "platform/math/Random.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cfloat>

namespace {

// Each named area is one bit of a polygon's flags; a polygon with none is cut off and never found.
constexpr size_t maxAreas = 16;
// Has a bit for each of the maxAreas ids, so it matches every polygon that has a flag left.
constexpr unsigned short allAreas = 0xffff;
// The library keeps the height of the open space above a cell in a byte.
constexpr int tallestClearance = 250;
// Sizes of the result buffers. A path over more polygons or corners than this comes back cut short
// rather than as a failure.
constexpr int maxPolygons = 2048, maxCorners = 512;

struct BakeFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Callers put the null check of an allocation in front of the stage with `&&`, so running out of
// memory is reported as that stage failing.
void Require(bool done, std::string_view stage) {
    if (!done)
        throw BakeFailed(fmt::format("the {} failed", stage));
}

// Thrown between the stages of a bake that its owner no longer wants, so that ending it waits for one stage at most.
struct BakeStopped {};

void StopIfAsked(const std::stop_token& stopping) {
    if (stopping.stop_requested())
        throw BakeStopped{};
}

// Triangles rasterised between two looks at whether to stop: a stage's land has hundreds of thousands.
constexpr size_t trianglesAtOnce = 1 << 16;

// The freeing function is part of the type, so an Owned pointer needs no room for it and releases
// its stage's data even when a later stage throws.
template <class T, void (*free)(T*)>
struct Freed {
    void operator()(T* made) const { free(made); }
};
template <class T, void (*free)(T*)>
using Owned = std::unique_ptr<T, Freed<T, free>>;

// Detour takes a bare function without any context, so the source has to be a global one. Random
// points therefore move the game's seeded sequence on.
float DrawFraction() {
    return GameRandom().Float(0, 0.99999f); // The library wants 0 up to but without 1.
}

std::array<float, 3> ToFloats(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromFloats(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// Takes the geometry out of the mesh instead of copying it, which leaves the mesh's own areas and
// obstacles empty; only the two numbers stay behind as well.
NavigationSource NavigationSource::TakenFrom(NavigationMesh& mesh) {
    return {.areas = std::exchange(mesh.areas, {}),
            .obstacles = std::exchange(mesh.obstacles, {}),
            .clearance = mesh.clearance,
            .cellSize = mesh.cellSize};
}

// Does not let a standard exception out, since on a worker thread that would end the program. A
// failed or stopped bake leaves an object without mesh or query.
BakedNavigation::BakedNavigation(const NavigationSource& source, const std::stop_token& stopping) {
    try {
        Bake(source, stopping);
        return;
    } catch (const BakeFailed& failure) {
        problem = Problem{.isError = true, .what = fmt::format("could not be baked: {}", failure.what())};
    } catch (const BakeStopped&) {
        // Nobody waits for it.
    } catch (const std::exception& failure) { // Out of memory, say: on a worker, it must not end the game.
        problem = Problem{.isError = true, .what = fmt::format("could not be baked: {}", failure.what())};
    }
    // A bake can fail after these were allocated. They are cleared as they are freed, so that the
    // destructor does not free them again.
    dtFreeNavMeshQuery(std::exchange(query, nullptr));
    dtFreeNavMesh(std::exchange(mesh, nullptr));
}

BakedNavigation::~BakedNavigation() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Uses the stored result if there is one, otherwise waits for the background bake if one was
// started, and otherwise bakes on the spot.
BakedNavigation& BakedNavigation::Of(NavigationMesh& source) {
    if (!source.baked) {
        // Finish gives its result once, so the background bake is taken out of the mesh and is
        // gone after this statement.
        source.baked = source.baking ? std::exchange(source.baking, {})->Finish()
                                     : std::make_unique<BakedNavigation>(NavigationSource::TakenFrom(source));
        // The bake only records its problem; it is logged here, on the caller's thread, and not
        // again while the result stays stored.
        if (const auto& problem = source.baked->problem) {
            if (problem->isError)
                LogError("The navigation mesh of {} {}", source.Object().Path(), problem->what);
            else
                LogWarning("The navigation mesh of {} {}", source.Object().Path(), problem->what);
        }
    }
    return *source.baked;
}

// The areas are flattened to the lowest of them and laid down as floor. The obstacles are laid down as they are, and
// wherever one stands above the floor the floor is no longer open. Then the floor shrinks by the clearance.
void BakedNavigation::Bake(const NavigationSource& source, const std::stop_token& stopping) {
    std::vector<float> corners;
    std::vector<unsigned char> areaIds;
    // Infinity loses to any finite height, so the first corner sets the level.
    level = std::numeric_limits<float>::infinity();
    Bounds floor{};
    bool isFirst = true;
    for (const NavigationArea& area : source.areas) {
        for (const auto& triangle : area.triangles.corners) {
            for (const Vec3 corner : triangle) {
                level = std::min(level, corner.y);
                // The box starts at a real corner, so that it covers the areas and nothing else.
                floor = isFirst ? Bounds{corner, {}} : floor.Including(corner);
                isFirst = false;
            }
        }
    }
    // Areas without a single triangle end up here too. This is a warning, not an error, and the
    // mesh stays null.
    if (isFirst) {
        problem = Problem{.what = "has no areas"};
        return;
    }

    float highest = level;
    for (const NavigationArea& area : source.areas) {
        auto known = std::ranges::find(areaNames, area.name);
        if (known == areaNames.end()) {
            if (areaNames.size() == maxAreas)
                throw BakeFailed(fmt::format("it has more than {} area names", maxAreas));
            // Inserting can make the old position invalid, so the one that is handed back is used.
            known = areaNames.insert(areaNames.end(), area.name);
        }
        // Ids start at 1 because 0 is Recast's mark for closed ground: the first name gets 1 and
        // the sixteenth 16.
        const auto id = static_cast<unsigned char>(known - areaNames.begin() + 1);
        for (const auto& triangle : area.triangles.corners) {
            for (const Vec3 corner : triangle)
                corners.insert(corners.end(), {corner.x, level, corner.z});
            areaIds.push_back(id);
        }
    }
    for (const auto& triangle : source.obstacles.corners) {
        for (const Vec3 corner : triangle) {
            corners.insert(corners.end(), {corner.x, corner.y, corner.z});
            highest = std::max(highest, corner.y);
        }
        // Obstacles are rasterised as closed ground, so their own tops do not become floor.
        areaIds.push_back(RC_NULL_AREA);
    }

    rcConfig config{};
    // Cells have a lower limit, since their number grows with the square of how fine they are, and
    // zero would divide by nothing below.
    config.cs = std::max(source.cellSize, 0.05f);
    config.ch = config.cs / 2;
    cellHeight = config.ch;
    config.walkableSlopeAngle = 45;
    config.walkableClimb = 1;
    // The headroom, in cells, is made greater than the tallest obstacle, so that floor below a
    // raised one is closed too. With cells of 0.5, `ch` is 0.25, and an obstacle 3 above the level
    // gives 12 + 2 = 14.
    config.walkableHeight = std::clamp(CeilToInt((highest - level) / config.ch) + 2, 3, tallestClearance);
    // Rounded up, so agents are kept at least the clearance away: 0.6 with cells of 0.5 gives 2
    // cells. A negative clearance counts as none.
    config.walkableRadius = std::max(CeilToInt(source.clearance / config.cs), 0);
    // Given in cells, so the same world length comes out whatever the cell size: 80 cells of 0.5.
    config.maxEdgeLen = CeilToInt(40 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Counted in cells, not world units: with cells of 0.5, these 64 cells cover 16 square units.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour takes no polygons with more than six corners.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    // The box follows the areas alone, so obstacles beside them are clipped away. The margins
    // below and above keep the floor itself from lying on the edge of the field.
    const Vec3 low = floor.Min().WithY(level - 2 * config.ch);
    const Vec3 high = floor.Max().WithY(level + static_cast<float>(config.walkableHeight + 2) * config.ch);
    std::ranges::copy(ToFloats(low), config.bmin);
    std::ranges::copy(ToFloats(high), config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // Turns off the library's own logging and timing.
    rcContext context(false);
    const Owned<rcHeightfield, rcFreeHeightField> heights(rcAllocHeightfield());
    Require(heights && rcCreateHeightfield(&context, *heights, config.width, config.height, config.bmin, config.bmax,
                                           config.cs, config.ch),
            "height field");
    // Rasterised in turn, a part at a time, the triangles make the same field as all at once.
    for (size_t first = 0; first < areaIds.size(); first += trianglesAtOnce) {
        StopIfAsked(stopping);
        const size_t count = std::min(trianglesAtOnce, areaIds.size() - first);
        // A triangle takes nine floats in `corners` but one entry in `areaIds`, so triangle 65536
        // begins at float 589824.
        Require(rcRasterizeTriangles(&context, &corners[first * 9], &areaIds[first], static_cast<int>(count), *heights,
                                     config.walkableClimb),
                "rasterisation");
    }
    // Swapping with an empty vector gives the memory back before the later stages need theirs;
    // clear() would keep it.
    std::vector<float>().swap(corners);
    std::vector<unsigned char>().swap(areaIds);
    StopIfAsked(stopping);
    // Closes floor with too little room above it, which is what cuts out the ground below
    // obstacles. It has to run before the compact field, which is built from the open spans.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heights);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    Require(compact &&
                rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heights, *compact),
            "compact height field");
    StopIfAsked(stopping);
    // Shrinks the open ground before regions are drawn on it; done later, the polygons would still
    // reach up to the obstacles.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "erosion");
    StopIfAsked(stopping);
    // The regions are grown from these distances to the nearest border, so this has to come first.
    Require(rcBuildDistanceField(&context, *compact), "distance field");
    StopIfAsked(stopping);
    // The 0 is the border size: the mesh is a single tile with no neighbours to overlap.
    Require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "regions");
    StopIfAsked(stopping);

    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Require(contours &&
                rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
            "contours");
    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    StopIfAsked(stopping);
    Require(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons), "polygons");
    StopIfAsked(stopping);
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "detail");
    // Checked before any mesh is allocated, so returning leaves nothing to free.
    if (polygons->npolys == 0) {
        problem = Problem{.what = "is empty: its obstacles or clearance leave no room"};
        return;
    }

    std::vector<unsigned short> flags(static_cast<size_t>(polygons->npolys));
    // Id 1 becomes bit 0 and id 3 becomes 1 << 2 = 4. FilterFor builds the same bits from the
    // positions in `areaNames`.
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i] = static_cast<unsigned short>(1u << (polygons->areas[i] - 1));

    // Holds bare pointers into `polygons`, `detail` and `flags`, which must live until
    // dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Recast counted these in cells, while Detour wants world units.
    params.walkableHeight = static_cast<float>(config.walkableHeight) * config.ch;
    params.walkableRadius = static_cast<float>(config.walkableRadius) * config.cs;
    params.walkableClimb = static_cast<float>(config.walkableClimb) * config.ch;
    std::copy_n(polygons->bmin, 3, params.bmin);
    std::copy_n(polygons->bmax, 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "navigation data");
    mesh = dtAllocNavMesh();
    // With this flag the mesh frees `data` once it has taken it. On failure it has not, so the
    // data is freed here and the constructor clears up the mesh.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw BakeFailed("the navigation mesh could not take its data");
    }
    query = dtAllocNavMeshQuery();
    // The number limits the nodes of one search; a path search that runs out still gives the best
    // way found so far.
    Require(query && dtStatusSucceed(query->init(mesh, 4096)), "query");
    KeepLargestPiece();
}

// Pieces that no way leads to would take agents and random points where nothing can follow.
void BakedNavigation::KeepLargestPiece() {
    // The const overload of getTile is the public one. The mesh was made from a single block of
    // data, so tile 0 is all of it.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh)->getTile(0);
    const int count = tile->header->polyCount;
    // Sums cross products round the edge on x and z, which gives twice the area with a sign that
    // depends on the winding. A square with sides of 2 sums to 8 either way round, hence 4.
    const auto areaOf = [&](const dtPoly& polygon) {
        float twice = 0;
        for (int i = 0; i < polygon.vertCount; ++i) {
            const float* a = &tile->verts[polygon.verts[i] * 3];
            const float* b = &tile->verts[polygon.verts[(i + 1) % polygon.vertCount] * 3];
            twice += a[0] * b[2] - b[0] * a[2];
        }
        return std::abs(twice) / 2;
    };

    // Holds the piece of each polygon, or -1 while it has not been reached.
    std::vector<int> pieceOf(static_cast<size_t>(count), -1);
    std::vector<float> pieceAreas;
    for (int start = 0; start < count; ++start) {
        if (pieceOf[static_cast<size_t>(start)] >= 0)
            continue;
        const int piece = static_cast<int>(pieceAreas.size());
        pieceAreas.push_back(0);
        std::vector<int> open{start};
        pieceOf[static_cast<size_t>(start)] = piece;
        while (!open.empty()) {
            const dtPoly& polygon = tile->polys[open.back()];
            open.pop_back();
            pieceAreas.back() += areaOf(polygon);
            for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                unsigned salt = 0, tileIndex = 0, index = 0;
                mesh->decodePolyId(tile->links[link].ref, salt, tileIndex, index);
                const auto next = static_cast<int>(index);
                if (next < count && pieceOf[static_cast<size_t>(next)] < 0) {
                    // Marked when it is added rather than when it is taken out, so no polygon is
                    // listed, and its area counted, twice.
                    pieceOf[static_cast<size_t>(next)] = piece;
                    open.push_back(next);
                }
            }
        }
    }

    // There is at least one piece, because Bake returns early without polygons. Among equals the
    // first wins.
    const int largest = static_cast<int>(std::ranges::max_element(pieceAreas) - pieceAreas.begin());
    const dtPolyRef base = mesh->getPolyRefBase(tile);
    for (int i = 0; i < count; ++i) {
        if (pieceOf[static_cast<size_t>(i)] != largest) {
            // Without flags a polygon passes no filter, not even the one for all areas, though it
            // stays in the mesh data. The base reference supplies the tile, and the index fills
            // the low bits.
            mesh->setPolyFlags(base | static_cast<dtPolyRef>(i), 0);
            continue;
        }
        const dtPoly& polygon = tile->polys[i];
        for (int v = 0; v < polygon.vertCount; ++v) {
            const Vec3 corner = Leveled(&tile->verts[polygon.verts[v] * 3]);
            // Only the kept piece counts, so that Reach is not stretched by ground that cannot be
            // found.
            bounds = bounds ? bounds->Including(corner) : Bounds{corner, {}};
        }
    }
}

// An empty name allows all areas. An unknown one gets no bits, so searches with it find nothing,
// which differs from allowing everything.
dtQueryFilter BakedNavigation::FilterFor(std::string_view area) const {
    dtQueryFilter filter;
    filter.setExcludeFlags(0);
    if (area.empty()) {
        filter.setIncludeFlags(allAreas);
    } else {
        const auto known = std::ranges::find(areaNames, area);
        filter.setIncludeFlags(
            known == areaNames.end() ? 0 : static_cast<unsigned short>(1u << (known - areaNames.begin())));
    }
    return filter;
}

// No two points of the kept mesh are farther apart than the diagonal of its bounds, so this
// reaches all of it from any point within them, with 1 to spare. It is 0 without bounds.
float BakedNavigation::Reach() const {
    return bounds ? bounds->Size().Length() + 1 : 0;
}

std::optional<BakedNavigation::Place> BakedNavigation::Nearest(Vec3 position, float maxDistance,
                                                               std::string_view area) const {
    // Written as a negation so that a distance that is not a number is refused as well;
    // `maxDistance < 0` would let it through.
    if (IsEmpty() || !position.IsFinite() || !(maxDistance >= 0))
        return {};
    const dtQueryFilter filter = FilterFor(area);
    // The library's surface lies a little above the level.
    const auto center = ToFloats(position);
    // The library turns the search box into whole numbers, which an unlimited distance would overflow.
    const float reach = std::min(maxDistance, 1e6f);
    // The box is a little taller than it is wide, so that the raised surface is still found with a
    // `maxDistance` of 0.
    const auto extents = ToFloats(Vec3{reach, reach + 2 * cellHeight, reach});
    Place place;
    float found[3];
    // Finding nothing in the box counts as success in Detour, with polygon 0, so both have to be
    // checked.
    if (dtStatusFailed(query->findNearestPoly(center.data(), extents.data(), &filter, &place.polygon, found)) ||
        place.polygon == 0)
        return {};
    place.point = Leveled(found);
    // The corners of the box lie beyond the distance: with a limit of 1, a point 0.9 away on both
    // x and z is 1.27 away and refused. The small extra absorbs rounding.
    if (Distance(place.point, position) > maxDistance + 1e-3f)
        return {};
    return place;
}

// Draws from GameRandom through DrawFraction, and only from the kept piece, as the others have no
// flags.
std::optional<Vec3> BakedNavigation::RandomPoint() const {
    if (IsEmpty())
        return {};
    const dtQueryFilter filter = FilterFor({});
    dtPolyRef polygon = 0;
    float point[3];
    if (dtStatusFailed(query->findRandomPoint(&filter, DrawFraction, &polygon, point)) || polygon == 0)
        return {};
    return Leveled(point);
}

// Snaps to the mesh first, so the distance in the result is measured from that point and not from
// `position`.
std::optional<NavigationEdge> BakedNavigation::NearestEdge(Vec3 position, float maxDistance) const {
    const auto start = Nearest(position, maxDistance);
    if (!start)
        return {};
    const dtQueryFilter filter = FilterFor({});
    const auto center = ToFloats(start->point);
    float distance = 0, point[3], normal[3];
    // When there is no edge in range the library returns the search radius itself, so a distance
    // equal to the limit means none.
    if (dtStatusFailed(
            query->findDistanceToWall(start->polygon, center.data(), maxDistance, &filter, &distance, point, normal)) ||
        distance >= maxDistance)
        return {};
    return NavigationEdge{Leveled(point), FromFloats(normal).WithY(0).Normalized(), distance};
}

// Gives nothing when the way is clear, and also when there is no mesh to leave; otherwise it gives
// the edge that stops the ray.
std::optional<NavigationEdge> BakedNavigation::CastRay(Vec3 from, Vec3 to) const {
    if (IsEmpty())
        return {};
    // Allows only a few cell heights of error, unlike FindPath and Slide, so that a ray from off
    // the mesh is not quietly moved onto it.
    const auto start = Nearest(from, cellHeight * 4);
    if (!start)
        return NavigationEdge{from.WithY(level), {}, 0}; // It is off the mesh already.
    const dtQueryFilter filter = FilterFor({});
    const auto begin = ToFloats(start->point), end = ToFloats(to.WithY(level));
    float along = 0, normal[3];
    dtPolyRef visited[maxPolygons];
    int visitedCount = 0;
    // `along` is the share of the way to the edge, and a huge number when the end was reached,
    // which the test against 1 catches.
    if (dtStatusFailed(query->raycast(start->polygon, begin.data(), end.data(), &filter, &along, normal, visited,
                                      &visitedCount, maxPolygons)) ||
        along > 1)
        return {};
    // Measured from the snapped start, as the ray was: a way of 10 with `along` at 0.3 stops after
    // 3.
    const Vec3 way = to.WithY(level) - start->point;
    Vec3 inward = FromFloats(normal).WithY(0).Normalized();
    // Makes the normal face back against the ray, whichever side the library gave.
    if (Dot(inward, way) > 0)
        inward = -inward;
    return NavigationEdge{start->point + way * along, inward, way.Length() * along};
}

// Finds a chain of polygons first, then pulls the shortest line with its corners through it. Both
// ends may lie off the mesh by up to Reach, and the path runs between their snapped points. An
// empty path means that there is none.
std::vector<Vec3> BakedNavigation::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Nearest(from, Reach()), end = Nearest(to, Reach());
    if (!start || !end)
        return {};
    const dtQueryFilter filter = FilterFor({});
    const auto begin = ToFloats(start->point);
    auto finish = ToFloats(end->point);
    dtPolyRef polygons[maxPolygons];
    int polygonCount = 0;
    if (dtStatusFailed(query->findPath(start->polygon, end->polygon, begin.data(), finish.data(), &filter, polygons,
                                       &polygonCount, maxPolygons)) ||
        polygonCount == 0)
        return {};
    // A way that cannot reach the end stops as near to it as it can.
    if (polygons[polygonCount - 1] != end->polygon) {
        float closest[3];
        // The target moves onto the last polygon reached, because the straight path has to end
        // inside the chain it is given.
        query->closestPointOnPoly(polygons[polygonCount - 1], finish.data(), closest, nullptr);
        std::copy_n(closest, 3, finish.data());
    }
    std::vector<float> corners(maxCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(begin.data(), finish.data(), polygons, polygonCount, corners.data(),
                                               nullptr, nullptr, &cornerCount, maxCorners)))
        return {};
    std::vector<Vec3> path;
    path.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.push_back(Leveled(&corners[static_cast<size_t>(i) * 3]));
    return path;
}

// Moves towards `to` but stays on the mesh, following its edges where they are in the way. With no
// mesh in reach, `from` comes back unchanged; if the move itself fails, the snapped start does.
Vec3 BakedNavigation::Slide(Vec3 from, Vec3 to) const {
    const auto start = Nearest(from, Reach());
    if (!start)
        return from;
    const dtQueryFilter filter = FilterFor({});
    const auto begin = ToFloats(start->point), end = ToFloats(to.WithY(level));
    float result[3];
    // The library fills in the polygons it crossed, which are not used here; a full list does not
    // shorten the move.
    dtPolyRef visited[16];
    int visitedCount = 0;
    if (dtStatusFailed(query->moveAlongSurface(start->polygon, begin.data(), end.data(), &filter, result, visited,
                                               &visitedCount, 16)))
        return start->point;
    return Leveled(result);
}
