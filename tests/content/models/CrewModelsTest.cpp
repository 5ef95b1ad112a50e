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
    EXPECT_LT(boat.crewSpot.z, -2.6f - 0.5f);

    const auto dinghy = MakePaddleBoatMesh();
    EXPECT_TRUE(IsSoundSolid(*dinghy));
    EXPECT_LE(dinghy->TriangleCount(), 400);
    EXPECT_NEAR(dinghy->bounds.Size().z, paddleBoatLength, 0.1f);
    EXPECT_LT(dinghy->bounds.Min().y, 0);
    std::set<int> tones;
    for (const MeshVertex& vertex : dinghy->vertices)
        tones.insert(vertex.paletteEntry);
    EXPECT_TRUE(tones.contains(static_cast<int>(BoatTone::Hull)));
}

} // namespace
