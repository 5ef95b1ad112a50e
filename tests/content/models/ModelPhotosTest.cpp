/*
 * Draws the models on the sea, captures the picture and tests a few of its colours. Each test sets
 * up the sea and a camera, adds the models, steps the engine so that they are drawn, and only then
 * shoots. At turns a world point into a pixel through the main camera, so the sampled points
 * depend on where AddModel put the models.
 */
#include "ModelPhotos.h"
#include "content/models/BoatModels.h"
#include "content/models/CrewModels.h"
#include "content/models/SharkModels.h"
#include "content/models/SwimmerModels.h"

namespace {

constexpr float roofHeight = 3.1f; // On a boat of size 1.

} // namespace

TEST_F(ModelPhotos, TheMatchShowsEachModelInItsOwnColours) {
    AddSea();
    AddCamera();
    const SharkLook& mordax = SharkLookNamed("Mordax");
    const Vec3 shark{-20, 1, 14};
    MeshRenderer& swimming = AddModel(MakeSharkMesh(mordax), MakeSharkMaterial(mordax), shark, 25, 20);
    swimming.bend = 0.15f;
    swimming.sway = 0.12f;
    swimming.swayPhase = 0.3f;

    const BoatLook& look = BoatLookNamed("RedFishingBoat");
    const auto paint = MakeBoatMaterial(look);
    const std::array<Vec3, boatStages> boats{{{12, 0, -12}, {30, 0, 8}, {14, 0, 30}}};
    // The stages stand at yaws of -20, 5 and 30 degrees, each at the place its index picks.
    for (int stage = 0; stage < boatStages; ++stage)
        AddModel(MakeBoatModel(look, stage).mesh, paint, boats[stage], -20.0f + 25.0f * stage, 1);
    AddModel(MakeWreckMesh(look, 2), paint, {-34, 0, -18}, 40, 1);
    for (int kind = 0; kind < static_cast<int>(SwimmerLooks().size()); ++kind) {
        const SwimmerLook& swimmer = SwimmerLooks()[kind];
        AddModel(MakeSwimmerMesh(swimmer), MakeSwimmerMaterial(swimmer), {-4.0f + 5.0f * kind, 0, -4}, 180, 2.5f);
    }
    Step();
    const auto picture = Shoot("match");

    // The shark's back is its blue, and the boats' roofs are red.
    const Color back = At(*picture, shark + Vec3{0, 3, 0});
    EXPECT_GT(back.b, back.r + 0.15f) << fmt::format("{} {} {}", back.r, back.g, back.b);
    const Color roof = At(*picture, boats[0] + Vec3{0, roofHeight, -1.4f});
    EXPECT_GT(roof.r, roof.b + 0.3f) << fmt::format("{} {} {}", roof.r, roof.g, roof.b);
}

TEST_F(ModelPhotos, TheJawDropsToShowAPinkMouthAndTeeth) {
    AddSea();
    Camera& camera = AddCameraAt({30, 5, 9}, 5, 40);
    camera.Object().SetRotation(Quat::Euler(5, -90, 0)); // From the shark's right, level with it.
    const SharkLook& mordax = SharkLookNamed("Mordax");
    MeshRenderer& shark = AddModel(MakeSharkMesh(mordax), MakeSharkMaterial(mordax), {0, 4, 0}, 0, 20);
    // Counts pixels whose red clearly leads: 230, 120, 140 passes, since 230 > 180 and 230 > 170,
    // while white or grey does not. Dividing by the picture's size gives a share from 0 to 1.
    const auto pinkShare = [](const Texture& picture) {
        int pink = 0;
        for (const Pixel pixel : picture.Pixels())
            pink += pixel.r > pixel.g + 60 && pixel.r > pixel.b + 30;
        return static_cast<float>(pink) / static_cast<float>(picture.Pixels().size());
    };
    Step();
    const float shut = pinkShare(*Shoot("shark-closed"));
    shark.hingeAngle = 35;
    shark.sway = 0.2f;
    Step();
    const float open = pinkShare(*Shoot("shark-open"));
    // Shut, the gums show only in the grin along its sides.
    EXPECT_GT(open, shut * 3) << shut << " " << open;
}

TEST_F(ModelPhotos, BoatsAndWrecksUpClose) {
    AddSea();
    AddCameraAt({0, 42, -40}, 45, 50);
    const BoatLook& look = BoatLookNamed("RedFishingBoat");
    const auto paint = MakeBoatMaterial(look);
    for (int stage = 0; stage < boatStages; ++stage) {
        // Puts the stages at x = -9, 0 and 9; the wrecks spread 1.6 times as wide, to -14.4 and
        // 14.4.
        const float x = 9.0f * static_cast<float>(stage - 1);
        const BoatModel boat = MakeBoatModel(look, stage);
        AddModel(boat.mesh, paint, {x, 0, 8}, 0, 1);
        // The crew spot is relative to the boat, and adding the boat's position is enough because
        // this boat is neither turned nor scaled.
        if (stage == 0)
            AddModel(MakeFishermanMesh(), {}, boat.crewSpot + Vec3{x, 0, 8}, 0, 1);
        AddModel(MakeWreckMesh(look, stage), paint, {x * 1.6f, 0, -14}, 0, 1);
    }
    AddModel(MakePaddleBoatMesh(), paint, {-16, 0, 20}, 30, 1);
    Step();
    const auto picture = Shoot("boats");
    // The boat at x = 0 is stage 1, placed at z = 8, so this samples its roof 1.4 nearer the
    // camera.
    const Color roof = At(*picture, {0, roofHeight, 8 - 1.4f});
    EXPECT_GT(roof.r, roof.b + 0.3f);
}
