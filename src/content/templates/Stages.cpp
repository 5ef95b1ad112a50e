#include "content/templates/Stages.h"

#include "content/models/StageLand.h"
#include "content/templates/NamedTemplates.h"
#include "content/templates/RunLayers.h"
#include "content/templates/StageLayouts.h"
#include "content/templates/StageMood.h"
#include "content/templates/StagePickups.h"
#include "mordaxmode/run/MapReferences.h"
#include "platform/base/Log.h"
#include "platform/base/Resettable.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Water.h"
#include "platform/scene/Engine.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <thread>
#include <utility>

namespace {

// Statics keep the scenery this far off, beyond their own size.
constexpr float propRoom = 26;
// Between the arrowheads of a trail.
constexpr float trailStep = 12;
// Above the swell, which would otherwise hide parts of them.
constexpr float trailHeight = 1.6f;

Vec3 OnWater(Vec2 at) {
    return {at.x, 0, at.y};
}

Quat Turned(float degrees) {
    return Quat::Euler(0, degrees, 0);
}

// Glowing arrowheads that float along the trail's points and point the way.
std::shared_ptr<Mesh> MakeTrailMesh(const std::vector<Vec2>& points) {
    auto mesh = std::make_shared<Mesh>();
    const std::array<Vec2, 3> arrowhead{{{0, 4}, {3.6f, -1.6f}, {-3.6f, -1.6f}}};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i], to = points[i + 1];
        const float length = Distance(from, to);
        const Vec2 along = (to - from).Normalized();
        const float yaw = Degrees(std::atan2(along.x, along.y));
        for (float travelled = i == 0 ? trailStep : 0; travelled < length; travelled += trailStep) {
            const Vec2 at = from + along * travelled;
            AddSlab(*mesh, arrowhead, 0.3f, {.color = Color::Hex(0xFFE45C), .glow = 255},
                    {.position = {at.x, trailHeight, at.y}, .rotation = Turned(yaw) * Quat::Euler(-90, 0, 0)});
        }
    }
    // A ring where it ends.
    const Vec2 end = points.back();
    AddTorus(*mesh, 6, 0.6f, 16, 4, {.color = Color::Hex(0xFFE45C), .glow = 255},
             {.position = {end.x, trailHeight, end.y}});
    mesh->FitBounds();
    return mesh;
}

struct Prepared {
    StageType stage{};
    const StageLayout* layout = nullptr;
    const StageLook* look = nullptr;
    StageShape shape;
    StageLand land;
    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<Mesh>> trails;
};

void AddStatics(SceneObject& stage, const Prepared& made) {
    SceneObject& statics = stage.AddChild("statics");
    for (const StaticPlacement& placement : made.layout->statics) {
        const float ground = std::max(0.0f, GroundHeight(*made.look, made.shape, placement.at));
        SceneObject& pickup = statics.AddChild(StagePickups::Static(placement.kind));
        pickup.SetLocalPlacement(
            {.position = {placement.at.x, ground, placement.at.y}, .rotation = Turned(placement.turn)});
    }
}

void AddStanding(SceneObject& stage, const Prepared& made) {
    SceneObject& standing = stage.AddChild("standing");
    for (const StandingPlacement& placement : made.layout->standing) {
        const Template found = NamedTemplate(placement.name);
        if (!found) {
            LogWarning("{} has no template named {} yet to stand in it", Stages::SceneName(made.stage), placement.name);
            continue;
        }
        SceneObject& copy = standing.AddChild(found);
        copy.SetLocalPlacement({.position = OnWater(placement.at), .rotation = Turned(placement.turn)});
    }
}

void AddReferences(SceneObject& stage, const Prepared& made) {
    SceneObject& spawns = stage.AddChild("spawnPoints");
    std::vector<Handle<SceneObject>> spawnPoints;
    for (size_t i = 0; i < made.layout->spawnPoints.size(); ++i)
        spawnPoints.emplace_back(
            spawns.AddChild(fmt::format("spawnPoint{}", i), {.position = OnWater(made.layout->spawnPoints[i])}));
    SceneObject& trails = stage.AddChild("trails");
    std::vector<Handle<SceneObject>> oBTrails;
    for (size_t i = 0; i < made.trails.size(); ++i) {
        SceneObject& trail = trails.AddChild(fmt::format("trail{}", i));
        trail.Add<MeshRenderer>(made.trails[i], made.material);
        trail.SetActive(false); // The run manager lights each when its step comes.
        oBTrails.emplace_back(trail);
    }
    stage.AddWith<MapReferences>([&](MapReferences& references) {
        references.playerSpawnPoints = std::move(spawnPoints);
        references.oBTrails = std::move(oBTrails);
    });
}

// What the land and the trails are made from, copied, so that they may be made on any thread.
struct GeometrySource {
    std::vector<ClearSpot> keepClear;
    uint32_t seed = 0;
    std::vector<std::vector<Vec2>> trails;
};

// Plain geometry, which takes a tenth of a second or more and reads nothing but its source and the stage's look.
void MakeGeometry(Prepared& made, const GeometrySource& source) {
    made.land = MakeStageLand(*made.look, made.shape, source.keepClear, source.seed);
    for (const auto& trail : source.trails)
        made.trails.push_back(MakeTrailMesh(trail));
}

// What a stage's template needs that reads the game's data and templates, and so is made on the game's thread.
std::shared_ptr<Prepared> BeginStage(StageType stage, GeometrySource& geometry) {
    const StageLayouts& layouts = StageLayouts::Load();
    auto made = std::make_shared<Prepared>();
    made->stage = stage;
    made->layout = &layouts.Of(stage);
    made->look = StageLookNamed(made->layout->look);
    made->shape = StageShape::Rounded(made->layout->coast, made->layout->islands);
    for (const StaticPlacement& placement : made->layout->statics) {
        const Vec3 size = StagePickups::Static(placement.kind).Prototype().FindChild("body")->Get<BoxCollider>().size;
        geometry.keepClear.push_back({placement.at, std::max(size.x, size.z) / 2 + propRoom});
    }
    geometry.seed = made->layout->seed;
    geometry.trails = made->layout->trails;
    made->material = MakeCoastMaterial();
    return made;
}

Template TemplateOf(const std::shared_ptr<Prepared>& made) {
    const StageType stage = made->stage;
    return {Stages::SceneName(stage), [made](SceneObject& root) {
                SceneObject& sea = root.AddChild("water");
                sea.SetLayer(RunLayers::water);
                Water& water = sea.Add<Water>();
                water.AddCoast(made->shape.coast);
                for (const auto& island : made->shape.islands)
                    water.AddIsland(island);
                Lighting& light = root.AddChild("light").Add<Lighting>();
                SetStageMood(water, light, *made->look, made->layout->isNight);

                SceneObject& land = root.AddChild("land");
                for (size_t i = 0; i < made->land.pieces.size(); ++i)
                    land.AddChild(fmt::format("piece{}", i)).Add<MeshRenderer>(made->land.pieces[i], made->material);
                SceneObject& shore = land.AddChild("shore");
                shore.SetLayer(RunLayers::land);
                shore.Add<MeshCollider>(made->land.shoreWalls);

                root.AddChild("navigation").AddWith<NavigationMesh>([&](NavigationMesh& navigation) {
                    Triangles water;
                    water.AddFloor(made->land.extent.center.WithY(0), made->land.extent.Size());
                    navigation.areas.push_back({.triangles = std::move(water)});
                    // The walls as well, so that the beaches behind them are cut off from the water.
                    navigation.obstacles.corners.reserve(made->land.ground.corners.size() +
                                                         made->land.shoreWalls.corners.size());
                    navigation.obstacles.Add(made->land.ground);
                    navigation.obstacles.Add(made->land.shoreWalls);
                });

                AddStatics(root, *made);
                AddStanding(root, *made);
                AddReferences(root, *made);
            }};
}

} // namespace

std::string Stages::SceneName(StageType stage) {
    return std::string(scenePrefix) + EnumName(stage);
}

namespace {

// A stage whose geometry is made on a thread of its own.
struct Making {
    StageType stage{};
    std::shared_ptr<Prepared> made;
    std::exception_ptr failure; // Thrown again on the game's thread.
    std::atomic<bool> isDone = false;
    std::jthread worker; // Last, so that it has finished before the rest goes.

    Making(StageType stage, std::shared_ptr<Prepared> prepared, GeometrySource source)
        : stage(stage), made(std::move(prepared)), worker([this, source = std::move(source)] {
              try {
                  MakeGeometry(*made, source);
              } catch (...) {
                  failure = std::current_exception();
              }
              isDone = true;
          }) {}
};

// Only the newest stage is kept: a stage's land and its prototype take tens of megabytes, and a player who leafs
// through the picker would otherwise keep every stage that it showed. For the same reason one stage at most is made
// at a time, and the one asked for last waits its turn.
struct Kept {
    std::optional<std::pair<StageType, Template>> made;
    std::unique_ptr<Making> making;
    std::optional<StageType> next;

    void Begin(StageType stage) {
        made.reset(); // Before the next is made, so that the two are not held at once, nor the renderer's copies.
        if (Renderer* renderer = Engine::Find<Renderer>())
            renderer->Sweep();
        GeometrySource geometry;
        std::shared_ptr<Prepared> prepared = BeginStage(stage, geometry);
        making = std::make_unique<Making>(stage, std::move(prepared), std::move(geometry));
    }

    // Takes over a stage whose geometry is made, waiting for it if `waits`, and begins the next.
    void Collect(bool waits) {
        if (!making || (!waits && !making->isDone))
            return;
        making->worker.join();
        const std::unique_ptr<Making> finished = std::move(making);
        if (finished->failure)
            std::rethrow_exception(finished->failure);
        made.emplace(finished->stage, TemplateOf(finished->made));
        if (const std::optional<StageType> stage = std::exchange(next, {}); stage && stage != made->first)
            Begin(*stage);
    }
};

Kept& TheKept() {
    static Resettable<Kept> kept;
    return *kept;
}

} // namespace

void Stages::Prepare(StageType stage) {
    if (stage == StageType::None)
        throw std::out_of_range("None is no stage");
    Kept& kept = TheKept();
    kept.Collect(false);
    if (kept.making) {
        kept.next = kept.making->stage == stage ? std::nullopt : std::optional(stage);
        return;
    }
    if (!kept.made || kept.made->first != stage)
        kept.Begin(stage);
}

bool Stages::IsReady(StageType stage, bool waits) {
    Kept& kept = TheKept();
    const bool isMaking = kept.making && kept.making->stage == stage, isNext = kept.next == stage;
    kept.Collect(waits && (isMaking || isNext));
    kept.Collect(waits && isNext); // It began once the one before it was made.
    return kept.made && kept.made->first == stage;
}

Template Stages::Of(StageType stage) {
    if (stage == StageType::None)
        throw std::out_of_range("None is no stage");
    Kept& kept = TheKept();
    kept.next.reset();
    kept.Collect(true);
    if (!kept.made || kept.made->first != stage) {
        kept.Begin(stage);
        kept.Collect(true);
    }
    return kept.made->second;
}
