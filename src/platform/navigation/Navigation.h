#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Triangles.h"
#include "platform/scene/SceneObject.h"

#include <optional>

class BackgroundBake;
class BakedNavigation;

struct NavigationArea {
    Triangles triangles;
    std::string name = "Walkable";
};

// Where agents can go: the areas, less the obstacles, less whatever is then cut off from the largest piece.
// It is level, at the height of its lowest area, and given in world space. It begins to bake in the background at its
// start, from the areas and obstacles that it has then, and is waited for if it is asked about before it is done; one
// that is asked about before its start bakes there and then. Either way its areas' triangles and its obstacles are let
// go when the bake begins. The one that was enabled last is the one that answers.
class NavigationMesh final : public Component {
public:
    std::vector<NavigationArea> areas;
    Triangles obstacles; // Whatever part of them is above the level blocks the way.
    float clearance = 4; // How far the mesh keeps from obstacles and outer edges.
    float cellSize = 2;  // Halving it makes baking four times as slow.

    NavigationMesh();
    ~NavigationMesh() override;

    void OnEnable() override;
    void OnStart() override;

private:
    friend class BakedNavigation;
    std::unique_ptr<BakedNavigation> baked;
    std::unique_ptr<BackgroundBake> baking; // From its start until it is first asked about.
};

struct NavigationEdge {
    Vec3 point;
    Vec3 normal; // Into the mesh.
    float distance = 0;
};

// Each of these gives nothing while no mesh is running.
namespace Navigation {

std::optional<Bounds> MeshBounds();

// The nearest point of the mesh within `maxDistance`, in the named area or, without a name, in any.
std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance, std::string_view area = {});

// Spread evenly over the mesh, and drawn from GameRandom.
std::optional<Vec3> RandomPoint();

std::optional<NavigationEdge> NearestEdge(Vec3 position, float maxDistance);

// Where the straight way between two points leaves the mesh, if it does.
std::optional<NavigationEdge> CastRay(Vec3 from, Vec3 to);

// The corners of the shortest way, ending at the point of the mesh that is nearest to `to`.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

} // namespace Navigation
