#pragma once

#include "content/templates/LevelMood.h"
#include "content/templates/MatchCamera.h"
#include "match/input/OnscreenJoyStick.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/render/Lighting.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Water.h"
#include "ui/match/FollowCam.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

// The run's open sea in its mood at a phone's size, with the run's bus open and the run's camera, for pictures of
// what a player meets there. Set MORDAX_MATCH_SHOTS to a folder to keep the pictures.
class RunSeaPhotos : public RenderTest {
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
        camera = &SceneObject::Create("Main Camera");
        camera->tag = Camera::mainTag;
        camera->Add<Camera>().fieldOfView = 80;
        follow = &AddFollowCam(*camera);
        SceneObject::Create("joystick").Add<OnscreenJoyStick>();
    }
    void TearDown() override {
        GameEvents::Dispose();
        RenderTest::TearDown();
    }

    std::shared_ptr<Texture> Shoot(const std::string& name) {
        const auto picture = renderer->Capture();
        if (const char* folder = std::getenv("MORDAX_MATCH_SHOTS"))
            picture->SavePng(std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }
    static Color At(const Texture& picture, Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreen(world);
        return picture.At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
    }
    static float Difference(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    SceneObject* camera = nullptr;
    FollowCam* follow = nullptr;
};
