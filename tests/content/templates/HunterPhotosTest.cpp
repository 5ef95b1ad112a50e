#include "content/templates/HunterTemplates.h"
#include "content/templates/LevelMood.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/render/Lighting.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Water.h"

#include <filesystem>

namespace {

// The hunters and their shots on the open sea, as the run's camera sees them. Set MORDAX_MATCH_SHOTS to a folder to
// keep the picture.
class HunterPhotos : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!renderer)
            return;
        GameEvents::Init();
        ScreenOf().width = 540;
        ScreenOf().height = 960;
        SceneObject& sea = SceneObject::Create("sea");
        AddMoodChanger(sea, sea.Add<Water>(), sea.Add<Lighting>());
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.SetPosition({0, 100, -60});
        camera.SetRotation(Quat::Euler(57, 0, 0));
        camera.tag = Camera::mainTag;
        camera.Add<Camera>().fieldOfView = 80;
    }
    void TearDown() override {
        GameEvents::Dispose();
        RenderTest::TearDown();
    }
};

TEST_F(HunterPhotos, TheThreeHuntersAndBothShotsStandOutFromTheSea) {
    if (!renderer)
        GTEST_SKIP() << "no renderer";
    const struct {
        const char* name;
        Vec3 at;
    } shown[] = {{"run/hunters/FishingBoat", {-35, 0, 20}},
                 {"run/hunters/PoliceBoat", {0, 0, 20}},
                 {"run/hunters/Battleship", {40, 0, 15}},
                 {"run/bullets/StraightShot", {-20, 2, -15}},
                 {"run/bullets/HomingShot", {15, 2, -15}}};
    std::vector<Vec3> places;
    for (const auto& [name, at] : shown) {
        // With no water to drive on, the hunters hold still for the picture.
        SceneObject& copy = HunterTemplates::Named(name).Instantiate();
        copy.SetPosition(at);
        places.push_back(at);
    }
    Step(20);
    const auto picture = renderer->Capture();
    if (const char* folder = std::getenv("MORDAX_MATCH_SHOTS"))
        picture->SavePng(std::filesystem::path(folder) / "run-hunters.png");
    const auto at = [&](Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreen(world);
        return picture->At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
    };
    const Color sea = at({0, 0, -40});
    for (const Vec3& place : places) {
        const Color seen = at(place + Vec3{0, 1.5f, 0});
        EXPECT_GT(std::abs(seen.r - sea.r) + std::abs(seen.g - sea.g) + std::abs(seen.b - sea.b), 0.2f) << place.x;
    }
}

} // namespace
