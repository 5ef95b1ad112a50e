#include "content/templates/StageLayouts.h"
#include "content/templates/Stages.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

// Each stage from above, whole, and as the run's camera sees it from a spawn point, drawn by the real renderer.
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
        Destroy(&made);
        for (PickUp* pickup : Scenes::FindAll<PickUp>())
            Destroy(&pickup->Object());
        Step();
    }
    Logged("has no template named");
}

} // namespace
