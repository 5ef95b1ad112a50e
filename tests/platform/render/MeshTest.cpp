/*
 * Packs normals and texture coordinates, unpacks them and bounds the error, then checks that
 * appending one mesh to another carries a normal through an uneven scale and a turn.
 */
#include "platform/render/Mesh.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

TEST(PackedNormal, HoldsAUnitVectorToAFiveHundredthAndAxesExactly) {
    const std::array<Vec3, 7> normals{Vec3::up,
                                      -Vec3::up,
                                      -Vec3::right,
                                      Vec3::forward,
                                      Vec3{1, 1, 1}.Normalized(),
                                      Vec3{-0.3f, 0.8f, -0.52f}.Normalized(),
                                      Vec3{0.001f, -0.999f, 0.04f}.Normalized()};
    for (const Vec3 normal : normals) {
        const Vec3 unpacked = PackedNormal(normal).Unpacked();
        EXPECT_LT(Distance(unpacked, normal), 1 / 500.0f) << fmt::format("{}", normal);
        // A value that has been through packing once must be a fixed point, so that packing it
        // again cannot make it drift.
        EXPECT_EQ(PackedNormal(unpacked), PackedNormal(normal)) << "packing again changes nothing";
    }
    EXPECT_EQ(PackedNormal(-Vec3::up).Unpacked(), -Vec3::up);
    EXPECT_EQ(PackedNormal(Vec3{2, -3, 0}).Unpacked(), (Vec3{1, -1, 0})); // Clamped, never wrapped round.
}

TEST(PackedUv, HoldsTextureCoordinatesToATwoThousandth) {
    // The last pair lies outside 0 to 1, so coordinates that repeat a texture must fit the range
    // as well.
    for (const Vec2 uv : {Vec2{0, 1}, Vec2{0.5f, 0.25f}, Vec2{0.123f, 0.999f}, Vec2{-0.7f, 1.9f}}) {
        const Vec2 unpacked = PackedUv(uv).Unpacked();
        EXPECT_LT(std::abs(unpacked.x - uv.x), 1 / 2048.0f) << uv.x;
        EXPECT_LT(std::abs(unpacked.y - uv.y), 1 / 2048.0f) << uv.y;
    }
}

TEST(Mesh, AppendTurnsAndUnstretchesTheNormals) {
    Mesh part;
    part.vertices.push_back({.position = {1, 0, 0}, .normal = Vec3{1, 1, 0}.Normalized()});
    part.indices = {0, 0, 0};
    Mesh whole;
    // Normals divide by the scale where positions multiply: (1, 1, 0) becomes (1, 1/3, 0), in
    // direction (3, 1, 0), and the turn makes that (0, 1, -3).
    whole.Append(part, {.rotation = Quat::Euler(0, 90, 0), .scale = {1, 3, 1}});
    // A face stretched upward leans toward the level; turned a quarter about y, +x goes to -z.
    EXPECT_LT(Distance(whole.vertices[0].normal.Unpacked(), Vec3{0, 1, -3}.Normalized()), 1 / 250.0f);
}
