#include "content/models/StageLand.h"

#include "content/models/MeshFaces.h"
#include "platform/math/Random.h"

#include <cmath>
#include <limits>

namespace {

using Prop = CoastLook::Prop;

// The land's grid: fine enough for a shore that reads as rounded, coarse enough for the triangle budget.
constexpr float cell = 6;
constexpr int cellsPerPiece = 20;
// The sea floor ahead of the shore, where the slope's heights bottom out; no face there is ever seen.
constexpr float underwaterDepth = 4;
constexpr float wallBottom = -10, wallTop = 40;
constexpr float landMargin = 170; // Land beyond the farthest water, so that no camera sees past it.

// Chaikin's corner cutting, which leaves a closed outline smooth after a few rounds.
std::vector<Vec2> Smoothed(std::vector<Vec2> outline, int rounds) {
    for (int round = 0; round < rounds && outline.size() >= 3; ++round) {
        std::vector<Vec2> cut;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            cut.push_back(a * 0.75f + b * 0.25f);
            cut.push_back(a * 0.25f + b * 0.75f);
        }
        outline = std::move(cut);
    }
    return outline;
}

float DistanceToEdges(const std::vector<Vec2>& outline, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 along = b - a;
        const float t = std::clamp(Dot(point - a, along) / std::max(along.SqrLength(), 1e-6f), 0.0f, 1.0f);
        nearest = std::min(nearest, Distance(point, a + along * t));
    }
    return nearest;
}

bool IsInside(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<Vec3> Level(const std::vector<Vec2>& outline) {
    std::vector<Vec3> level;
    for (const Vec2 point : outline)
        level.push_back({point.x, 0, point.y});
    return level;
}

Color ColorAt(const CoastLook& look, float inland) {
    for (const CoastLook::Band& band : look.slope)
        if (inland <= band.reach)
            return band.color;
    return look.slope.back().color;
}

// Where a square grid keeps a row's column, row by row.
size_t GridIndex(int row, int column, int width) {
    return (static_cast<size_t>(row) * static_cast<size_t>(width)) + static_cast<size_t>(column);
}

// A compass turn that faces along (x, z).
float TurnToward(Vec2 direction) {
    return Degrees(std::atan2(direction.x, direction.y));
}

const std::vector<StageLook> looks{
    {.land = {.name = "Island",
              .slope = {{5, 0.5f, Color::Hex(0xE8D29A)},
                        {26, 1.8f, Color::Hex(0xF6E3AE)},
                        {34, 3.2f, Color::Hex(0x8FCB5A)},
                        {400, 6, Color::Hex(0x6FB44A)}},
              .props = {Prop::Palm, Prop::Palm, Prop::Palm, Prop::Palm, Prop::Rock, Prop::Hut},
              .propsPer100 = 14,
              // A holiday beach: parasols and towels on the sand, and boats pulled up.
              .shore = {.props = {Prop::Parasol, Prop::Parasol, Prop::Parasol, Prop::Dinghy},
                        .from = 6,
                        .to = 22,
                        .per100 = 9}},
     .shallowColor = Color::Hex(0x4FE3D8),
     .deepSeaColor = Color::Hex(0x0F7FD6)},
    // A sheltered cove under low grey rocks, sand at their feet.
    {.land = {.name = "Cove",
              .slope = {{4, 0.5f, Color::Hex(0xEBD7A4)},
                        {14, 1.4f, Color::Hex(0xF3E2B4)},
                        {16, 5, Color::Hex(0x9A9590)},
                        {22, 9, Color::Hex(0x85817C)},
                        {30, 10, Color::Hex(0x82BF55)},
                        {400, 12, Color::Hex(0x6AAE48)}},
              .props = {Prop::Palm, Prop::Palm, Prop::Rock, Prop::Rock, Prop::Pine},
              .propsPer100 = 12,
              // A fishing cove: rowing boats drawn up on the sand.
              .shore = {.props = {Prop::Dinghy}, .from = 5, .to = 12, .per100 = 4}},
     .shallowColor = Color::Hex(0x5BE8D6),
     .deepSeaColor = Color::Hex(0x1A8FD8)},
    // Pale stone quays under sun-dried hills, crowded with whitewashed houses and blue domes, olives and cypresses.
    {.land = {.name = "Mediterranean",
              .slope = {{1, 2.5f, Color::Hex(0xCFC6B4)},
                        {12, 2.8f, Color::Hex(0xE6DDCB)},
                        {20, 5, Color::Hex(0xD8C59A)},
                        {400, 10, Color::Hex(0xC4AE72)}},
              .props = {Prop::WhiteHouse, Prop::WhiteHouse, Prop::WhiteHouse, Prop::DomedHouse, Prop::DomedHouse,
                        Prop::WhiteHouse, Prop::Cypress, Prop::Olive, Prop::Olive},
              .propsPer100 = 24,
              // The cafes of the quay under their parasols.
              .shore = {.props = {Prop::Parasol, Prop::Parasol, Prop::Olive}, .from = 5, .to = 11, .per100 = 6}},
     .shallowColor = Color::Hex(0x3FD0E0),
     .deepSeaColor = Color::Hex(0x0A5FC4)},
    // Black rocks at the water, moss above them, and hills under cherry trees in bloom, pines and red shrine gates.
    {.land = {.name = "Japan",
              .slope = {{2, 1.5f, Color::Hex(0x3E3A3D)},
                        {6, 3.5f, Color::Hex(0x5A5457)},
                        {14, 5, Color::Hex(0x6E9A52)},
                        {400, 8, Color::Hex(0x4F8A4A)}},
              .props = {Prop::Blossom, Prop::Blossom, Prop::Blossom, Prop::Blossom, Prop::Pine, Prop::Pine,
                        Prop::Shrine, Prop::Lantern},
              .propsPer100 = 18,
              // Stone lanterns along the rocks, lit at night.
              .shore = {.props = {Prop::Lantern}, .from = 3, .to = 11, .per100 = 4}},
     .shallowColor = Color::Hex(0x46D6C2),
     .deepSeaColor = Color::Hex(0x13739E)},
};

} // namespace

StageShape StageShape::Rounded(const std::vector<Vec2>& coast, const std::vector<std::vector<Vec2>>& islands) {
    StageShape shape{.coast = Smoothed(coast, 3)};
    for (const auto& island : islands)
        shape.islands.push_back(Smoothed(island, 3));
    return shape;
}

float StageShape::DistanceInland(Vec2 point) const {
    // The water is inside the coast and outside every island.
    const float toCoast = DistanceToEdges(coast, point);
    float inland = IsInside(coast, point) ? -toCoast : toCoast;
    for (const auto& island : islands) {
        const float toIsland = DistanceToEdges(island, point);
        inland = std::max(inland, IsInside(island, point) ? toIsland : -toIsland);
    }
    return inland;
}

Bounds StageShape::Extent(float margin) const {
    Bounds box{{coast.front().x, 0, coast.front().y}, {}};
    for (const Vec2 point : coast)
        box = box.Including({point.x, 0, point.y});
    // Square, so that the land's pieces tile it.
    const float half = std::max(box.extents.x, box.extents.z) + margin;
    return {box.center, {half, 0, half}};
}

float GroundHeight(const StageLook& look, const StageShape& shape, Vec2 at) {
    return look.land.HeightAt(shape.DistanceInland(at));
}

std::span<const StageLook> StageLooks() {
    return looks;
}

const StageLook* StageLookNamed(std::string_view name) {
    for (const StageLook& look : looks)
        if (look.land.name == name)
            return &look;
    return nullptr;
}

StageLand MakeStageLand(const StageLook& look, const StageShape& shape, std::span<const ClearSpot> keepClear,
                        uint32_t seed) {
    StageLand land{.extent = shape.Extent(landMargin)};
    RandomSource random(seed);
    const Vec3 corner = land.extent.Min();
    const int cells = static_cast<int>(std::ceil(land.extent.Size().x / cell));
    const int pieces = (cells + cellsPerPiece - 1) / cellsPerPiece;
    std::vector<std::shared_ptr<Mesh>> meshes(static_cast<size_t>(pieces * pieces));
    for (auto& mesh : meshes)
        mesh = std::make_shared<Mesh>();
    const auto pieceAt = [&](float x, float z) -> Mesh& {
        const int column = std::clamp(static_cast<int>((x - corner.x) / (cell * cellsPerPiece)), 0, pieces - 1);
        const int row = std::clamp(static_cast<int>((z - corner.z) / (cell * cellsPerPiece)), 0, pieces - 1);
        return *meshes[GridIndex(row, column, pieces)];
    };

    // The ground as a grid of heights; well inland each corner wavers, as faceted hills do.
    const int corners = cells + 1;
    std::vector<Vec3> grid(GridIndex(corners, 0, corners));
    std::vector<float> inlandOf(grid.size());
    for (int row = 0; row < corners; ++row) {
        for (int column = 0; column < corners; ++column) {
            const Vec2 at{corner.x + static_cast<float>(column) * cell, corner.z + static_cast<float>(row) * cell};
            const float inland = shape.DistanceInland(at);
            const float waver = inland > 40 ? random.Float(-1.2f, 1.2f) : 0;
            const size_t index = GridIndex(row, column, corners);
            grid[index] = {at.x, look.land.HeightAt(inland) + waver, at.y};
            inlandOf[index] = inland;
        }
    }
    const auto addFace = [&](Vec3 a, Vec3 b, Vec3 c, float inland) {
        if (Dot(Cross(b - a, c - a), Vec3::up) < 0)
            std::swap(b, c);
        const Vec3 middle = (a + b + c) / 3;
        MeshFaces::Add(pieceAt(middle.x, middle.z), a, b, c,
                       {.color = ColorAt(look.land, inland).Shaded(random.Float(0.94f, 1.04f))});
        if (std::max({a.y, b.y, c.y}) > 0.3f)
            land.ground.Add(a, b, c);
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const auto at = [&](int dz, int dx) { return GridIndex(row + dz, column + dx, corners); };
            const std::array<size_t, 4> quad{at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
            float highest = -underwaterDepth, inland = 0;
            for (const size_t index : quad) {
                highest = std::max(highest, grid[index].y);
                inland += inlandOf[index] / 4;
            }
            if (highest <= -underwaterDepth + 0.01f)
                continue; // Sea floor that nobody sees.
            // The diagonals alternate, so that the facets do not all lean one way.
            if ((row + column) % 2 == 0) {
                addFace(grid[quad[0]], grid[quad[1]], grid[quad[2]], inland);
                addFace(grid[quad[0]], grid[quad[2]], grid[quad[3]], inland);
            } else {
                addFace(grid[quad[0]], grid[quad[1]], grid[quad[3]], inland);
                addFace(grid[quad[1]], grid[quad[2]], grid[quad[3]], inland);
            }
        }
    }

    // Props along every shore, back from the edge and out of the statics' way, facing the water give or take.
    const CoastLook::Band& edge = look.land.slope[look.land.slope.size() - 2];
    const float spacing = 100 / std::max(look.land.propsPer100, 0.1f);
    std::vector<const std::vector<Vec2>*> outlines{&shape.coast};
    for (const auto& island : shape.islands)
        outlines.push_back(&island);
    const CoastLook::Strip& strip = look.land.shore;
    const float stripSpacing = 100 / std::max(strip.per100, 0.1f);
    const auto isClear = [&](Vec2 spot) {
        return land.extent.Contains({spot.x, 0, spot.y}) &&
               std::ranges::none_of(keepClear,
                                    [&](const ClearSpot& clear) { return Distance(clear.at, spot) < clear.radius; });
    };
    for (const std::vector<Vec2>* outline : outlines) {
        float carried = 0, stripCarried = 0;
        for (size_t i = 0; i < outline->size(); ++i) {
            const Vec2 a = (*outline)[i], b = (*outline)[(i + 1) % outline->size()];
            const float length = Distance(a, b);
            const Vec2 along = (b - a).Normalized();
            Vec2 landward{along.y, -along.x};
            const Vec2 middle = (a + b) / 2;
            if (shape.DistanceInland(middle + landward * 2) < shape.DistanceInland(middle - landward * 2))
                landward = -landward;
            for (carried += length; carried >= spacing; carried -= spacing) {
                const Vec2 from = b - along * (carried - spacing);
                const Vec2 spot = from + landward * (edge.reach + random.Float(6, 90));
                const Prop prop = random.Pick(look.land.props);
                const float turn = TurnToward(-landward) + random.Float(-25, 25);
                if (shape.DistanceInland(spot) < edge.reach + 4 || !isClear(spot))
                    continue;
                const Vec3 standing{spot.x, GroundHeight(look, shape, spot) - 0.3f, spot.y};
                AddCoastProp(pieceAt(spot.x, spot.y), prop, random,
                             {.position = standing, .rotation = Quat::Euler(0, turn, 0)});
            }
            for (stripCarried += strip.props.empty() ? 0 : length; stripCarried >= stripSpacing;
                 stripCarried -= stripSpacing) {
                const Vec2 from = b - along * (stripCarried - stripSpacing);
                const Vec2 spot = from + landward * random.Float(strip.from, strip.to);
                const Prop prop = random.Pick(strip.props);
                const float turn = TurnToward(-landward) + random.Float(-40, 40);
                // Bends of the shore can bring a spot back to the water, or up the hill.
                const float inland = shape.DistanceInland(spot);
                if (inland < strip.from - 0.5f || inland > strip.to + 2 || !isClear(spot))
                    continue;
                const Vec3 standing{spot.x, GroundHeight(look, shape, spot) - 0.1f, spot.y};
                AddCoastProp(pieceAt(spot.x, spot.y), prop, random,
                             {.position = standing, .rotation = Quat::Euler(0, turn, 0)});
            }
        }
    }

    // And over the hills behind, thinning out with the distance from the water.
    const Vec3 size = land.extent.Size();
    const int scattered = static_cast<int>(size.x * size.z / 900 * look.land.propsPer100 / 10);
    for (int prop = 0; prop < scattered; ++prop) {
        const Vec2 spot{corner.x + random.Float(0, size.x), corner.z + random.Float(0, size.z)};
        const Prop kind = random.Pick(look.land.props);
        const float turn = random.Float(0, 360);
        const float inland = shape.DistanceInland(spot);
        if (inland < edge.reach + 6 || random.Float(0, 1) > 1 - inland / 260)
            continue;
        if (std::ranges::any_of(keepClear,
                                [&](const ClearSpot& clear) { return Distance(clear.at, spot) < clear.radius; }))
            continue;
        AddCoastProp(pieceAt(spot.x, spot.y), kind, random,
                     {.position = {spot.x, GroundHeight(look, shape, spot) - 0.3f, spot.y},
                      .rotation = Quat::Euler(0, turn, 0)});
    }

    for (auto& mesh : meshes) {
        if (mesh->TriangleCount() == 0)
            continue;
        MeshFaces::FlatNormals(*mesh, 0);
        mesh->FitBounds();
        // Grown a prop at a time, so up to half of what they hold is spare; a stage is kept while it is played, and
        // once drawn its land lives in the renderer's copy alone.
        mesh->vertices.shrink_to_fit();
        mesh->indices.shrink_to_fit();
        mesh->isReleasedOnUpload = true;
        land.pieces.push_back(mesh);
    }
    land.ground.corners.shrink_to_fit();
    land.shoreWalls.AddWall(Level(shape.coast), wallBottom, wallTop);
    for (const auto& island : shape.islands)
        land.shoreWalls.AddWall(Level(island), wallBottom, wallTop);
    return land;
}
