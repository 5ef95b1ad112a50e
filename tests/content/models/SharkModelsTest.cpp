#include "content/models/SharkModels.h"

#include "MeshChecks.h"

namespace {

TEST(SharkModelsTest, EverySharkIsASoundSolidOfTheRightSizeWithinBudget) {
    std::set<SharkMark> marks; // No two sharks are one model in two tints.
    for (const SharkLook& look : SharkLooks()) {
        EXPECT_TRUE(marks.insert(look.mark).second) << look.name << " has another shark's mark";
        SCOPED_TRACE(look.name);
        const auto mesh = MakeSharkMesh(look);
        EXPECT_TRUE(IsSoundSolid(*mesh));
        EXPECT_GE(mesh->TriangleCount(), 1000);
        EXPECT_LE(mesh->TriangleCount(), 1300);
        EXPECT_NEAR(mesh->bounds.Size().z, sharkLength, 0.02f);
        EXPECT_NEAR(mesh->bounds.center.z, 0, 0.02f);
        // Long and lean from above, with the fins reaching out to the sides.
        EXPECT_LT(mesh->bounds.Size().x, sharkLength * 0.6f);
        EXPECT_GT(mesh->bounds.Size().x, sharkLength * 0.25f);
        EXPECT_NEAR(mesh->bounds.center.x, 0, 1e-4f);
    }
}

TEST(SharkModelsTest, OnlyTheLowerJawSwingsAndItLiesAheadOfTheHinge) {
    const auto mesh = MakeSharkMesh(SharkLookNamed("Mordax"));
    const MeshJoints& joints = mesh->joints;
    int onJaw = 0;
    for (const MeshVertex& vertex : mesh->vertices) {
        ASSERT_TRUE(vertex.hinge == 0 || vertex.hinge == 255);
        if (vertex.hinge == 0)
            continue;
        ++onJaw;
        EXPECT_GE(vertex.position.z, joints.hingePoint.z - 1e-4f);
        EXPECT_LT(vertex.position.y, 0); // Below the spine, so a dropped jaw opens the mouth.
    }
    EXPECT_GT(onJaw, 100);
    // The tail's tip is where the spine ends.
    EXPECT_NEAR(joints.spineCenter - joints.spineLength, mesh->bounds.Min().z, 0.02f);
    EXPECT_GT(joints.spineCenter, 0);
}

TEST(SharkModelsTest, AColourSwapChangesTheSkinButNotTheEyesOrTeeth) {
    const SharkLook& mordax = SharkLookNamed("Mordax");
    const auto mesh = MakeSharkMesh(mordax);
    std::set<int> tones;
    for (const MeshVertex& vertex : mesh->vertices) {
        tones.insert(vertex.paletteEntry);
        if (vertex.paletteEntry != 0)
            EXPECT_EQ(vertex.color, Pixel(Color::white)); // The palette gives the colour alone.
    }
    EXPECT_EQ(tones, (std::set<int>{0, 1, 2, 3, 4}));

    const auto material = MakeSharkMaterial(mordax);
    EXPECT_EQ(material->palette[0], Color::white);
    EXPECT_EQ(material->palette[static_cast<int>(SharkTone::Belly)], mordax.colors.belly);
    EXPECT_THROW(SharkLookNamed("Goldfish"), std::invalid_argument);
}

} // namespace
