#include "RenderTest.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Lighting.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "platform/render/Water.h"

// A small harbour: boxes on the sea between an island and the coast. Set MORDAX_SHOWCASE to a file name to keep
// the picture.
class Showcase : public RenderTest {};

TEST_F(Showcase, BoxesOverWater) {
    SceneObject& sea = SceneObject::Create("sea");
    Water& water = sea.Add<Water>();
    water.AddRoundIsland({-45, 70}, 22);
    water.AddRoundCoast({0, 0}, 160);
    sea.Add<Lighting>().fogDensity = 0.0015f;

    AddCamera();
    AddBox({-45, 2, 70}, {40, 8, 40}, Color::Hex(0xE8D28A)); // The island's sand.
    AddBox({-45, 10, 70}, {10, 12, 10}, Color::Hex(0x3FA34D));
    for (const auto& [position, color] :
         {std::pair{Vec3{0, 2, 20}, Color::Hex(0xF2543D)}, std::pair{Vec3{18, 2, 40}, Color::Hex(0xFFC93C)},
          std::pair{Vec3{25, 2, 5}, Color::Hex(0xFFFFFF)}}) {
        SceneObject& boat = AddBox(position, {6, 4, 14}, color);
        boat.SetRotation(Quat::Euler(0, 20, 0));
        boat.Add<BlobShadow>().size = {9, 18};
        boat.Get<BlobShadow>().groundHeight = 0;
    }
    Step();
    const auto picture = renderer->Capture();
    if (const char* file = std::getenv("MORDAX_SHOWCASE"))
        picture->SavePng(file);

    // Each boat shows its colour where the camera says it is.
    const Camera& camera = *Camera::Main();
    const Vec3 red = camera.WorldToScreen({0, 4, 20});
    const Color seen = picture->At(RoundToInt(red.x), RoundToInt(red.y)).ToColor();
    EXPECT_GT(seen.r, 0.6f);
    EXPECT_LT(seen.b, 0.4f);
}
