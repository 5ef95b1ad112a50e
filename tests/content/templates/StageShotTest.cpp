#include "content/models/StageLand.h"
#include "content/templates/StageLayouts.h"
#include "content/templates/StageMood.h"
#include "content/templates/StagePickups.h"
#include "content/templates/Stages.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Water.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

// Each stage from above, whole, and as the run's camera sees it from a spawn point, drawn by the real renderer; what
// is in view stays within the budget there and wherever a grown shark looks at the buildings.
// Set MORDAX_CONTENT_SHOTS to a folder to keep the pictures.
class StageShots : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            renderer = &Engine::Get<Renderer>();
        } catch (const std::exception& error) {
            GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
        }
        Engine::Get<Screen>().width = 540;
        Engine::Get<Screen>().height = 960;
        camera = &SceneObject::Create("Camera");
        camera->tag = Camera::mainTag;
        camera->Add<Camera>().fieldOfView = 80;
        GameEvents::Init();
    }

    void TearDown() override { GameEvents::Dispose(); }

    std::shared_ptr<Texture> Shoot(const std::string& name) {
        Step();
        auto picture = renderer->Capture();
        if (const char* folder = std::getenv("MORDAX_CONTENT_SHOTS"))
            picture->SavePng(std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }

    Renderer* renderer = nullptr;
    SceneObject* camera = nullptr;
};

TEST_F(StageShots, EveryStageFromAboveAndFromItsStart) {
    for (const StageType stage : EnumValues<StageType>()) {
        if (stage == StageType::None)
            continue;
        SCOPED_TRACE(EnumName(stage));
        SceneObject& made = Stages::Of(stage).Instantiate();
        for (int i = 0; i < made.FindChild("trails")->ChildCount(); ++i)
            made.FindChild("trails")->Child(i).SetActive(true);

        camera->SetPosition({0, 800, -1});
        camera->SetRotation(Quat::Euler(90, 0, 0));
        Shoot("stage-" + EnumName(stage) + "-above");

        const Vec2 start = StageLayouts::Load().Of(stage).spawnPoints.front();
        camera->SetPosition({start.x, 100, start.y - 60});
        camera->SetRotation(Quat::Euler(57, 0, 0));
        Shoot("stage-" + EnumName(stage) + "-play");
        EXPECT_LT(renderer->LastFrame().triangles, 40000) << "the budget of what is in view";
        // A shark at the top level sees farther, and the towns behind the buildings are the busiest views.
        for (const StaticPlacement& placement : StageLayouts::Load().Of(stage).statics) {
            camera->SetPosition({placement.at.x, 217, placement.at.y - 136});
            Step();
            EXPECT_LT(renderer->LastFrame().triangles, 40000)
                << "grown, before the " << placement.kind << " at " << placement.at.x << ", " << placement.at.y;
        }
        Destroy(&made);
        for (PickUp* pickup : Scenes::FindAll<PickUp>())
            Destroy(&pickup->Object());
        Step();
    }
    Logged("has no template named");
}

// Every building and landmark that a stage places, in a row on the island's sea and in its light, seen from above
// and a little ahead as the grown shark sees them; each must stand out from the water around it.
TEST_F(StageShots, EveryBuildingUpClose) {
    SceneObject& sea = SceneObject::Create("sea");
    SetStageMood(sea.Add<Water>(), sea.Add<Lighting>(), *StageLookNamed("Island"), false);
    // Three to a row, a row of landmarks at the back.
    std::vector<std::pair<std::string, Vec3>> standing;
    constexpr float cell = 60;
    for (const auto& [kind, pickup] : StageLayouts::Load().kinds) {
        const int index = static_cast<int>(standing.size());
        const int column = index % 3, row = index / 3;
        const Vec3 at{static_cast<float>(column) * cell, 0, static_cast<float>(row) * cell};
        const Vec3 size = StagePickups::Static(kind).Prototype().FindChild("body")->Get<BoxCollider>().size;
        StagePickups::Static(kind).Instantiate(at);
        standing.emplace_back(kind, at + Vec3{0, size.y / 2, 0});
    }
    const Vec3 middle{cell, 0, cell * 1.6f};
    camera->SetPosition(middle + Vec3{0, 185, -165});
    camera->LookAt(middle);
    const auto picture = Shoot("stage-buildings");
    const Vec3 seaAt{cell / 2, 0, -cell / 2};
    const auto at = [&](Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreen(world);
        return picture->At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
    };
    const Color water = at(seaAt);
    for (const auto& [kind, middleOf] : standing) {
        const Color seen = at(middleOf);
        EXPECT_GT(std::abs(seen.r - water.r) + std::abs(seen.g - water.g) + std::abs(seen.b - water.b), 0.15f) << kind;
    }
}

} // namespace
