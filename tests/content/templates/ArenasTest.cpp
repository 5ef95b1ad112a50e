/*
 * Puts the arena levels into the scene one after another and checks what a match relies on: mood
 * and water parts, a solid wall at the right distance all round, and a bounded number of triangles
 * per mesh. The layer table is set first, and one level is destroyed before the next is made, so
 * that rays meet one arena at a time.
 */
#include "content/templates/Arenas.h"
#include "content/templates/MatchLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Water.h"
#include "support/EngineTest.h"
#include "ui/match/MoodChanger.h"

#include <set>

namespace {

class ArenaLevels : public EngineTest {};

TEST_F(ArenaLevels, EachIsOpenWaterInsideItsWallWithItsWaterAndMood) {
    Physics::SetLayerTable(MatchLayers::Table());
    ASSERT_GE(Arenas::Paths().size(), 3u);
    std::set<size_t> dressings;
    for (const std::string& path : Arenas::Paths()) {
        SCOPED_TRACE(path);
        const Template level = Arenas::Named(path);
        ASSERT_TRUE(level);
        SceneObject& copy = level.Instantiate();
        Step();

        EXPECT_EQ(copy.tag, "LightingMoodChanger");
        const MoodChanger* mood = copy.Find<MoodChanger>();
        ASSERT_TRUE(mood);
        ASSERT_TRUE(mood->water);
        EXPECT_EQ(mood->water->Object().Layer(), MatchLayers::water);
        EXPECT_TRUE(mood->lightsource);

        // Only the wall is solid, and from the middle it stands no nearer than the open water reaches.
        for (const Collider* collider : copy.FindAllInChildren<Collider>())
            if (!collider->isTrigger)
                EXPECT_EQ(collider->Object().Layer(), MatchLayers::wall) << collider->Object().Path();
        // Casts 72 rays from the centre at height 1, with 0 degrees along +z and 90 along +x. A
        // hit may be at most half a unit off the open water's radius.
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const float radians = Radians(static_cast<float>(degrees));
            const Vec3 outward{std::sin(radians), 0, std::cos(radians)};
            const auto hit = Physics::CastRay({0, 1, 0}, outward, 2000);
            ASSERT_TRUE(hit) << degrees << " degrees leaves the arena";
            EXPECT_GE(hit->distance, Arenas::openWaterRadius - 0.5f) << degrees << " degrees";
            EXPECT_LE(hit->distance, Arenas::openWaterRadius + 0.5f) << degrees << " degrees";
        }

        // Drawn in stretches that each stay well inside the budget of what the camera sees at once.
        size_t triangles = 0;
        for (const MeshRenderer* stretch : copy.FindAllInChildren<MeshRenderer>()) {
            EXPECT_LT(stretch->mesh->TriangleCount(), 6000);
            triangles += static_cast<size_t>(stretch->mesh->TriangleCount());
        }
        // The triangle total stands in for the look of an arena: two arenas with the same total
        // would share one entry in the set and fail the size check at the end.
        dressings.insert(triangles);
        EXPECT_EQ(Arenas::Named(path), level) << "made once";
        // The wall has to be gone before the next level is measured, or the next rays could stop
        // at this one.
        Destroy(&copy);
        Step();
    }
    EXPECT_EQ(dressings.size(), Arenas::Paths().size()) << "each arena is dressed its own way";
    // An unknown path gives an empty template, which callers can test for.
    EXPECT_FALSE(Arenas::Named("levels/Nowhere"));
}

} // namespace
