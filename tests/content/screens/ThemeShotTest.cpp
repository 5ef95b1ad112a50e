#include "SampleScreen.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Water.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace {

// Draws the sample screen over the sea. Set MORDAX_THEME_SHOT to a file name to keep the picture.
class ThemeShot : public EngineTest {};

TEST_F(ThemeShot, ButtonsStandOutOverTheSea) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Renderer* renderer = nullptr;
    try {
        renderer = &Engine::Get<Renderer>();
    } catch (const std::exception& error) {
        GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
    }
    SceneObject& sea = SceneObject::Create("sea");
    sea.Add<Water>();
    SceneObject& eye = SceneObject::Create("camera");
    eye.tag = Camera::mainTag;
    eye.SetPosition({0, 100, -60});
    eye.SetRotation(Quat::Euler(57, 0, 0));
    eye.Add<Camera>().fieldOfView = 80;

    const SampleScreen screen = SampleScreen::Build();
    Step(2);
    const auto picture = renderer->Capture();
    if (const char* file = std::getenv("MORDAX_THEME_SHOT"))
        picture->SavePng(file);

    // The main button wears the main colour where its face is.
    const WidgetRect& face = *screen.window.closeButton->face;
    const Vec2 at = *face.LocalToScreen({0, face.Area().max.y * 0.5f});
    const Color seen = picture->At(RoundToInt(at.x), RoundToInt(at.y)).ToColor();
    EXPECT_GT(seen.r, 0.7f) << "the close button is red";
    EXPECT_LT(seen.g, 0.5f);
}

} // namespace
