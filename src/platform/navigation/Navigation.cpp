/*
 * Answers questions about the walkable ground by passing each to the baked form of one mesh.
 * Enabling a mesh puts it at the end of a shared list, and its start hands its areas and obstacles
 * to a bake in the background. Each query goes through RunningNavigation, which picks the mesh and
 * may have to wait for its bake, and gives an empty result when there is none.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/BackgroundBake.h"
#include "platform/navigation/BakedNavigation.h"
#include "platform/scene/Engine.h"

namespace {

// The meshes in the order in which they were last enabled.
struct RunningMeshes {
    std::vector<Handle<NavigationMesh>> meshes;
};

} // namespace

// Defined here, as is the destructor, because the header only declares the two types that its
// unique pointers own.
NavigationMesh::NavigationMesh() = default;

NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::OnEnable() {
    auto& meshes = Engine::Get<RunningMeshes>().meshes;
    // A mesh that is enabled again moves to the end instead of being listed twice: A, B, then A
    // again leaves B, A.
    std::erase(meshes, Handle<NavigationMesh>(*this));
    meshes.emplace_back(*this);
}

// A mesh that was asked about before its start is already baked and its triangles are gone, so a
// second bake would have nothing to read.
void NavigationMesh::OnStart() {
    // A stage is asked about a moment after it loads, when its run begins; until then its bake keeps off the steps.
    if (!baked && !baking)
        baking = std::make_unique<BackgroundBake>(NavigationSource::TakenFrom(*this));
}

BakedNavigation* RunningNavigation() {
    auto* running = Engine::Find<RunningMeshes>();
    if (!running)
        return nullptr;
    // Dead handles must go first, since the loop below dereferences each one that is left.
    // Disabled meshes stay listed and are passed over there.
    std::erase_if(running->meshes, [](const Handle<NavigationMesh>& mesh) { return !mesh; });
    for (auto mesh = running->meshes.rbegin(); mesh != running->meshes.rend(); ++mesh) {
        if ((*mesh)->IsRunning()) {
            BakedNavigation& baked = BakedNavigation::Of(**mesh);
            // An empty bake ends the search: no mesh enabled earlier is tried in its place.
            // Callers therefore need only test for null.
            return baked.IsEmpty() ? nullptr : &baked;
        }
    }
    return nullptr;
}

namespace Navigation {

std::optional<Bounds> MeshBounds() {
    const BakedNavigation* baked = RunningNavigation();
    return baked ? baked->MeshBounds() : std::nullopt;
}

std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance, std::string_view area) {
    const BakedNavigation* baked = RunningNavigation();
    if (!baked)
        return {};
    const auto place = baked->Nearest(position, maxDistance, area);
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<Vec3> RandomPoint() {
    const BakedNavigation* baked = RunningNavigation();
    return baked ? baked->RandomPoint() : std::nullopt;
}

std::optional<NavigationEdge> NearestEdge(Vec3 position, float maxDistance) {
    const BakedNavigation* baked = RunningNavigation();
    return baked ? baked->NearestEdge(position, maxDistance) : std::nullopt;
}

std::optional<NavigationEdge> CastRay(Vec3 from, Vec3 to) {
    const BakedNavigation* baked = RunningNavigation();
    return baked ? baked->CastRay(from, to) : std::nullopt;
}

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
    const BakedNavigation* baked = RunningNavigation();
    return baked ? baked->FindPath(from, to) : std::vector<Vec3>{};
}

} // namespace Navigation
