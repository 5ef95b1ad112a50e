#pragma once

#include "content/models/MeshKit.h"

#include <gtest/gtest.h>

#include <map>

// What every model must be: made of closed solids that face outward, with each face lit by its own normal.
inline testing::AssertionResult IsSoundSolid(const Mesh& mesh) {
    // Corners that meet are found by position, rounded to a grid far finer than any model's detail.
    using Point = std::array<long, 3>;
    const auto key = [](Vec3 p) {
        return Point{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Point, Point>, int> edges; // Each edge taken one way counts +1, the other way -1.
    for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        std::array<Vec3, 3> corner;
        for (int i = 0; i < 3; ++i)
            corner[i] = mesh.vertices.at(mesh.indices.at(triangle * 3 + i)).position;
        const Vec3 face = Cross(corner[1] - corner[0], corner[2] - corner[0]);
        if (face.Length() < 1e-9f)
            return testing::AssertionFailure() << "triangle " << triangle << " has no area";
        for (int i = 0; i < 3; ++i) {
            const Vec3 normal = mesh.vertices[mesh.indices[triangle * 3 + i]].normal.Unpacked();
            if (Distance(normal, face.Normalized()) > 4e-3f) // As closely as a packed normal holds it.
                return testing::AssertionFailure() << "triangle " << triangle << " is not lit by its own face";
            const Point from = key(corner[i]), to = key(corner[(i + 1) % 3]);
            if (from < to)
                ++edges[{from, to}];
            else
                --edges[{to, from}];
        }
    }
    for (const auto& [edge, balance] : edges)
        if (balance != 0)
            return testing::AssertionFailure() << "an edge is open or its faces disagree about which way is out";
    if (EnclosedVolume(mesh) <= 0)
        return testing::AssertionFailure() << "the faces point inward";
    return testing::AssertionSuccess();
}
