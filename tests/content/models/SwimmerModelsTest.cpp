/*
 * Builds each swimmer and checks its mesh, triangle budget, height and ring colour, then that an
 * unknown name is refused.
 */
#include "content/models/SwimmerModels.h"

#include "MeshChecks.h"

namespace {

TEST(SwimmerModelsTest, EveryKindIsASmallSoundSolidThatGrowsWithItsWorth) {
    float previousHeight = 0;
    for (const SwimmerLook& look : SwimmerLooks()) {
        SCOPED_TRACE(look.name);
        const auto mesh = MakeSwimmerMesh(look);
        EXPECT_TRUE(IsSoundSolid(*mesh));
        EXPECT_LE(mesh->TriangleCount(), 130);
        EXPECT_NEAR(mesh->bounds.Size().y, swimmerHeight * look.size, 0.1f * look.size);
        // Needs the table to list the swimmers from shortest to tallest; starting from 0, it also
        // rejects a flat first one.
        EXPECT_GT(mesh->bounds.Size().y, previousHeight);
        previousHeight = mesh->bounds.Size().y;
        // Most of a swimmer shows above the water.
        EXPECT_GT(mesh->bounds.Max().y, -2 * mesh->bounds.Min().y);
        EXPECT_EQ(MakeSwimmerMaterial(look)->palette[static_cast<int>(SwimmerTone::Ring)], look.colors.ring);
    }
    EXPECT_EQ(SwimmerLooks().size(), 3u);
    EXPECT_THROW(SwimmerLookNamed("Mermaid"), std::invalid_argument);
}

} // namespace
