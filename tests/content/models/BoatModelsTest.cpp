/*
 * Builds each boat look at each stage, with its wreck, and checks the geometry against shared
 * limits: closed outward-facing solids, triangle budget, proportions and height in the water. The
 * axes it relies on are z along the hull with the bow at positive z, and y upward with the
 * waterline at zero. Further tests cover the muzzle points and the palette that the vertices
 * index.
 */
#include "content/models/BoatModels.h"

#include "MeshChecks.h"

namespace {

TEST(BoatModelsTest, EveryStageAndWreckIsASoundSolidWithinBudget) {
    std::map<BoatKind, int> kinds; // Only the fishing boats are one model in several tints.
    for (const BoatLook& look : BoatLooks()) {
        // Counted once per look, outside the stage loop, so four fishing boats give 4 however many
        // stages there are.
        ++kinds[look.kind];
        for (int stage = 0; stage < boatStages; ++stage) {
            SCOPED_TRACE(fmt::format("{} stage {}", look.name, stage));
            const BoatModel boat = MakeBoatModel(look, stage);
            const auto wreck = MakeWreckMesh(look, stage);
            for (const Mesh* mesh : {boat.mesh.get(), wreck.get()}) {
                EXPECT_TRUE(IsSoundSolid(*mesh));
                EXPECT_GE(mesh->TriangleCount(), 400);
                EXPECT_LE(mesh->TriangleCount(), 900);
            }
            // Bow to stern, a ram or a rod aside; floating with most of it above the water.
            EXPECT_NEAR(boat.mesh->bounds.Size().z, boatLength, 0.6f);
            EXPECT_LT(boat.mesh->bounds.Size().x, boatLength * 0.5f);
            EXPECT_LT(boat.mesh->bounds.Min().y, 0);
            // With a lowest point of -0.5 the top must be above 1.5, which puts over three
            // quarters of the height above water.
            EXPECT_GT(boat.mesh->bounds.Max().y, -3 * boat.mesh->bounds.Min().y);
            // A wreck is settling into the water.
            EXPECT_LT(wreck->bounds.center.y, boat.mesh->bounds.center.y - 0.5f);
        }
    }
    for (const auto& [kind, count] : kinds)
        EXPECT_EQ(count, kind == BoatKind::Fishing ? 4 : 1) << "kind " << static_cast<int>(kind);
}

TEST(BoatModelsTest, GunsMultiplyWithTheStagesAndFireFromTheirBarrels) {
    const BoatLook& look = BoatLookNamed("RedFishingBoat");
    std::vector<size_t> guns;
    int previousTriangles = 0;
    for (int stage = 0; stage < boatStages; ++stage) {
        const BoatModel boat = MakeBoatModel(look, stage);
        guns.push_back(boat.muzzles.size());
        // Strictly more triangles at each stage, so the last one must add detail even though its
        // gun count stays at 3.
        EXPECT_GT(boat.mesh->TriangleCount(), previousTriangles);
        previousTriangles = boat.mesh->TriangleCount();
        for (const Vec3 muzzle : boat.muzzles) {
            EXPECT_TRUE(boat.mesh->bounds.Contains(muzzle));
            EXPECT_GT(muzzle.y, 0.9f); // Above the deck.
        }
        // The order of muzzles matters: the bow gun has to come first.
        EXPECT_GT(boat.muzzles.front().z, 4); // The main gun stands on the bow, firing ahead.
    }
    // The list has one entry per stage, so this also fails if boatStages is not 3.
    EXPECT_EQ(guns, (std::vector<size_t>{1, 3, 3}));
    EXPECT_THROW(BoatLookNamed("Pedalo"), std::invalid_argument);
}

TEST(BoatModelsTest, TheLookPaintsTheHullAndTheMetalKeepsItsOwnColour) {
    const BoatLook& look = BoatLooks().front();
    const auto mesh = MakeBoatModel(look, 2).mesh;
    std::set<int> tones;
    for (const MeshVertex& vertex : mesh->vertices)
        tones.insert(vertex.paletteEntry);
    // Compares the whole set, so an entry that no vertex uses fails just as a stray one does.
    EXPECT_EQ(tones, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    const auto material = MakeBoatMaterial(look);
    EXPECT_EQ(material->palette[static_cast<int>(BoatTone::Hull)], look.colors.hull);
    EXPECT_EQ(material->palette[0], Color::white);
}

} // namespace
