/*
 * Checks the crew figures and the paddle boat for sound geometry, size and triangle budget, and
 * that a boat's crew spot suits a figure standing there. Figures have their feet at y zero, so one
 * placed at the crew spot stands on it without an offset.
 */
#include "content/models/CrewModels.h"
#include "content/models/BoatModels.h"

#include "MeshChecks.h"

namespace {

TEST(CrewModelsTest, TheFishermanStandsOnDeckAndRowsAwayFromAWreck) {
    const auto fisherman = MakeFishermanMesh();
    EXPECT_TRUE(IsSoundSolid(*fisherman));
    EXPECT_LE(fisherman->TriangleCount(), 160);
    EXPECT_NEAR(fisherman->bounds.Min().y, 0, 1e-4f);
    EXPECT_NEAR(fisherman->bounds.Size().y, 1.9f, 0.2f);

    // On the deck of the first stage, clear of the cabin, and inside the hull.
    const BoatModel boat = MakeBoatModel(BoatLooks().front(), 0);
    EXPECT_TRUE(boat.mesh->bounds.Contains(boat.crewSpot));
    EXPECT_GT(boat.crewSpot.y, 0.5f);
    // The limit comes to -3.1; the bow is at positive z, so the spot lies towards the stern.
    EXPECT_LT(boat.crewSpot.z, -2.6f - 0.5f);

    const auto dinghy = MakePaddleBoatMesh();
    EXPECT_TRUE(IsSoundSolid(*dinghy));
    EXPECT_LE(dinghy->TriangleCount(), 400);
    EXPECT_NEAR(dinghy->bounds.Size().z, paddleBoatLength, 0.1f);
    EXPECT_LT(dinghy->bounds.Min().y, 0);
    std::set<int> tones;
    for (const MeshVertex& vertex : dinghy->vertices)
        tones.insert(vertex.paletteEntry);
    // The dinghy must use the hull entry, the one MakeBoatMaterial fills with the look's hull
    // colour.
    EXPECT_TRUE(tones.contains(static_cast<int>(BoatTone::Hull)));
}

TEST(CrewModelsTest, EachBonusSkipperStandsAsTheFishermanDoes) {
    const auto fisherman = MakeFishermanMesh();
    ASSERT_EQ(BonusSkippers().size(), 3u);
    for (const std::string_view name : BonusSkippers()) {
        SCOPED_TRACE(name);
        const auto skipper = MakeBonusSkipperMesh(name);
        EXPECT_TRUE(IsSoundSolid(*skipper));
        EXPECT_LE(skipper->TriangleCount(), 160);
        EXPECT_NEAR(skipper->bounds.Min().y, 0, 1e-4f);
        // Measured against the fisherman, whose own height must be 1.7 to 2.1, so changing him
        // moves this range too.
        EXPECT_NEAR(skipper->bounds.Size().y, fisherman->bounds.Size().y, 0.4f); // A top hat stands tallest.
    }
    EXPECT_THROW(MakeBonusSkipperMesh("Nobody"), std::invalid_argument);
}

} // namespace
