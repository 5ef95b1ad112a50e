#pragma once

// A navigation mesh as the library holds it. Only the navigation folder includes this.

#include "platform/navigation/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <stop_token>

// What a bake reads, taken out of its NavigationMesh, so that the bake touches nothing else and may run on any thread.
struct NavigationSource {
    std::vector<NavigationArea> areas;
    Triangles obstacles;
    float clearance = 0, cellSize = 0;

    // Moves the mesh's triangles out: nothing reads them again, and a stage's obstacles run to tens of megabytes.
    static NavigationSource TakenFrom(NavigationMesh& mesh);
};

// The baked form of a NavigationMesh, and the queries that Navigation and the agents ask of it. Every point that it
// gives lies at the mesh's level: the library puts them a little above it.
class BakedNavigation {
public:
    // Answers nothing when the mesh cannot be made, or when `stopping` is asked for before the bake is done. It logs
    // nothing, so that it may bake on any thread: its owner reports `problem`.
    explicit BakedNavigation(const NavigationSource& source, const std::stop_token& stopping = {});
    ~BakedNavigation();
    BakedNavigation(const BakedNavigation&) = delete;
    BakedNavigation& operator=(const BakedNavigation&) = delete;

    // Waits for a bake in the background that has not finished, or bakes here if none began.
    static BakedNavigation& Of(NavigationMesh& mesh);

    struct Problem {
        bool isError = false; // Otherwise a warning.
        std::string what;     // Follows "The navigation mesh of PATH ".
    };
    std::optional<Problem> problem;

    bool IsEmpty() const { return query == nullptr; }
    float Level() const { return level; }
    std::optional<Bounds> MeshBounds() const { return bounds; }

    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };
    std::optional<Place> Nearest(Vec3 position, float maxDistance, std::string_view area = {}) const;
    std::optional<Vec3> RandomPoint() const;
    std::optional<NavigationEdge> NearestEdge(Vec3 position, float maxDistance) const;
    std::optional<NavigationEdge> CastRay(Vec3 from, Vec3 to) const;
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    // Where a walker from `from` toward `to` ends up, kept on the mesh.
    Vec3 Slide(Vec3 from, Vec3 to) const;

private:
    void Bake(const NavigationSource& source, const std::stop_token& stopping);
    void KeepLargestPiece();
    dtQueryFilter FilterFor(std::string_view area) const;
    Vec3 Leveled(const float* point) const { return {point[0], level, point[2]}; }
    float Reach() const; // Far enough to find any point of the mesh from anywhere over it.

    std::vector<std::string> areaNames; // Area i has the flag 1 << i.
    float level = 0, cellHeight = 0;
    std::optional<Bounds> bounds;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
};

// The mesh that answers: the one that was enabled last of those that run, baked by now. Null when there is none.
BakedNavigation* RunningNavigation();
