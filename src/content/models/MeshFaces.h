#pragma once

#include "content/models/MeshKit.h"

// What the kit's solids share while they are being built.
namespace MeshFaces {

// Adds a face on three vertices of its own. Its normal comes when the solid is settled.
void Add(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, const Paint& paint);

// Puts the faces from triangle `from` on where `at` says, turns them all outward if they enclose their space from
// the wrong side, and gives each face its normal.
void Settle(Mesh& mesh, int from, const Placement& at);

// Gives each face from triangle `from` on the normal of its plane.
void FlatNormals(Mesh& mesh, int from);

} // namespace MeshFaces
