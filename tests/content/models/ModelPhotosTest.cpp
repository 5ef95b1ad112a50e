#include "content/models/BoatModels.h"
#include "content/models/CrewModels.h"
#include "content/models/SharkModels.h"
#include "content/models/SwimmerModels.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Lighting.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Water.h"

// The models as a player meets them, drawn by the real renderer. Set MORDAX_MODEL_SHOTS to a folder to keep the
// pictures, and look at them after any change to a model.
class ModelPhotos : public RenderTest {
protected:
    static constexpr float roofHeight = 3.1f; // On a boat of size 1.

    static MeshRenderer& AddModel(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position,
                                  float yaw, float scale) {
        SceneObject& object = SceneObject::Create("model");
        object.SetPosition(position);
        object.SetRotation(Quat::Euler(0, yaw, 0));
        object.SetLocalScale(Vec3::one * scale);
        return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    }

    static void AddSea() {
        SceneObject& sea = SceneObject::Create("sea");
        sea.Add<Water>();
        sea.Add<Lighting>();
    }

    std::shared_ptr<Texture> Shoot(const std::string& name) {
        const auto picture = renderer->Capture();
        if (const char* folder = std::getenv("MORDAX_MODEL_SHOTS"))
            picture->SavePng(std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }

    static Color At(const Texture& picture, Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreen(world);
        return picture.At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
    }
};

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
        const float x = 9.0f * static_cast<float>(stage - 1);
        const BoatModel boat = MakeBoatModel(look, stage);
        AddModel(boat.mesh, paint, {x, 0, 8}, 0, 1);
        if (stage == 0)
            AddModel(MakeFishermanMesh(), {}, boat.crewSpot + Vec3{x, 0, 8}, 0, 1);
        AddModel(MakeWreckMesh(look, stage), paint, {x * 1.6f, 0, -14}, 0, 1);
    }
    AddModel(MakePaddleBoatMesh(), paint, {-16, 0, 20}, 30, 1);
    Step();
    const auto picture = Shoot("boats");
    const Color roof = At(*picture, {0, roofHeight, 8 - 1.4f});
    EXPECT_GT(roof.r, roof.b + 0.3f);
}
