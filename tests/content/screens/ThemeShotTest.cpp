/*
 * Renders the sample screen with a sea, a camera and a small lit block, then reads one pixel back
 * to see that a button keeps its colour over the water. The renderer is fetched first, and the
 * test is skipped if that throws. Environment variables can set the screen size, close the window
 * or save the picture, and closing the window also changes which button is sampled.
 */
#include "SampleScreen.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Water.h"
#include "platform/widgets/ModelWidget.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace {

// Draws the sample screen over the sea. Set MORDAX_THEME_SHOT to a file name to keep the picture.
class ThemeShot : public EngineTest {};

TEST_F(ThemeShot, ButtonsStandOutOverTheSea) {
    // Must be set before the renderer is fetched, since SDL reads it when its video starts. The
    // final 1 replaces a value already set.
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

    // A text such as 1280x720 fills both fields in place. If it does not match, the fields not
    // reached keep their values.
    if (const char* size = std::getenv("MORDAX_THEME_SHOT_SIZE"))
        std::sscanf(size, "%dx%d", &Engine::Get<Screen>().width, &Engine::Get<Screen>().height);
    const SampleScreen screen = SampleScreen::Build();
    // A model among the widgets, as the reward screens show them: a tilted block over the title.
    SceneObject& holder = AddRect(screen.canvas->Object(), "model", {300, 300}).Pin(Anchor::top, {0, -600}).Object();
    holder.Add<ModelWidget>();
    holder.SetSiblingIndex(1); // Under the window.
    SceneObject& block = holder.AddChild("block");
    block.SetLocalScale(120);
    block.SetLocalRotation(Quat::Euler(30, 40, 0));
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3 normal : {Vec3::right, -Vec3::right, Vec3::up, -Vec3::up, Vec3::forward, -Vec3::forward}) {
        // The edge direction u must not run along the normal, or the cross product below would be
        // zero. The faces pointing up and down therefore take right, and the other four take up.
        const Vec3 u = std::abs(normal.y) > 0.5f ? Vec3::right : Vec3::up;
        const Vec3 v = Cross(u, normal);
        // Faces share no vertices, so each corner can carry its own face's normal. The second face
        // starts at vertex 4 and gets the indices 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
            mesh->vertices.push_back(
                {.position = normal + u * corner.x + v * corner.y, .normal = normal, .color = mainTheme.mainAction});
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh->indices.push_back(first + corner);
    }
    mesh->FitBounds();
    block.Add<MeshRenderer>(mesh);
    const bool isClosed = std::getenv("MORDAX_THEME_SHOT_CLOSED") != nullptr;
    if (isClosed)
        screen.window.root->SetActive(false);
    Step(2);
    const auto picture = renderer->Capture();
    if (const char* file = std::getenv("MORDAX_THEME_SHOT"))
        picture->SavePng(file);

    // The close button is red, and with the window closed the main button wears the main colour.
    const Button& button = isClosed ? *screen.play : *screen.window.closeButton;
    const WidgetRect& face = *button.face;
    // For a face from -100 to 100 across and -50 to 50 in height this gives (-80, 25), a point on
    // the face but away from its middle.
    const Vec2 at = *face.LocalToScreen({face.Area().min.x * 0.8f, face.Area().max.y * 0.5f});
    const Color seen = picture->At(RoundToInt(at.x), RoundToInt(at.y)).ToColor();
    EXPECT_GT(seen.r, 0.7f);
    EXPECT_LT(seen.b, 0.4f);
}

} // namespace
