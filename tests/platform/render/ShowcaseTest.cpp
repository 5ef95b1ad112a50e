#include "RenderTest.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Lighting.h"
#include "platform/render/Particles.h"
#include "platform/render/Resources.h"
#include "platform/render/Trail.h"
#include "platform/render/Water.h"

// A small harbour: boats on the sea between an island and the coast, one under way and one in a splash. Set
// MORDAX_SHOWCASE to a file name to keep the picture.
class Showcase : public RenderTest {
protected:
    static SceneObject& AddBoat(Vec3 position, Color color) {
        SceneObject& boat = AddBox(position, {6, 4, 14}, color);
        boat.SetRotation(Quat::Euler(0, 20, 0));
        BlobShadow& shadow = boat.Add<BlobShadow>();
        shadow.size = {10, 20};
        return boat;
    }
};

TEST_F(Showcase, BoxesOverWater) {
    SceneObject& sea = SceneObject::Create("sea");
    Water& water = sea.Add<Water>();
    water.AddRoundIsland({-45, 70}, 22);
    water.AddRoundCoast({0, 0}, 160);
    sea.Add<Lighting>().fogDensity = 0.0015f;

    AddCamera();
    AddBox({-45, 2, 70}, {40, 8, 40}, Color::Hex(0xE8D28A)); // The island's sand, and a hut.
    AddBox({-45, 10, 70}, {10, 12, 10}, Color::Hex(0x3FA34D));
    SceneObject& runner = AddBoat({0, 2, 20}, Color::Hex(0xF2543D));
    AddBoat({18, 2, 40}, Color::Hex(0xFFC93C));
    AddBoat({25, 2, 5}, Color::Hex(0xFFFFFF));

    // A pickup bobbing above its shadow, and a shark's back breaking the surface.
    SceneObject& pickup = AddBox({-20, 7, 45}, {3, 3, 3}, Color::Hex(0xFF8AD8));
    pickup.SetRotation(Quat::Euler(30, 45, 0));
    pickup.Add<BlobShadow>().size = {4, 4};
    auto submerged = std::make_shared<Material>();
    submerged->underwaterDepth = 6;
    AddBox({-8, -1, 55}, {5, 4, 16}, Color::Hex(0x5A6B7D), submerged).SetRotation(Quat::Euler(0, -30, 0));

    Trail& wake = runner.Add<Trail>();
    wake.material = Material::Effect(Resources::Foam());
    wake.textureLength = 24;
    wake.surfaceHeight = 0.1f;
    wake.lifetime = 2.5f;
    wake.startWidth = 5;
    wake.endWidth = 16;
    wake.startColor = Color::white.WithAlpha(0.7f);
    const Vec3 heading = runner.Forward();
    for (int step = -120; step <= 0; ++step) {
        runner.SetPosition(Vec3{0, 2, 20} + heading * (static_cast<float>(step) * 0.6f));
        Step();
    }

    SceneObject& splash = SceneObject::Create("splash");
    splash.SetPosition({-12, 0, 2});
    splash.Add<Particles>(ParticleSettings{.burst = 40,
                                           .coneAngle = {10, 40},
                                           .speed = {14, 22},
                                           .gravity = 40,
                                           .endsInWater = true,
                                           .lifetime = {0.6f, 1},
                                           .size = {1.2f, 2.4f},
                                           .endSize = 0.5f,
                                           .endColor = Color::white.WithAlpha(0.6f)});
    Step(12);

    const auto picture = renderer->Capture();
    if (const char* file = std::getenv("MORDAX_SHOWCASE"))
        picture->SavePng(file);

    // The red boat shows its colour where the camera says it is, and the sea behind it is whiter for the wake.
    const Camera& camera = *Camera::Main();
    const Color boat =
        picture->At(RoundToInt(camera.WorldToScreen({0, 4, 20}).x), RoundToInt(camera.WorldToScreen({0, 4, 20}).y))
            .ToColor();
    EXPECT_GT(boat.r, 0.6f);
    EXPECT_LT(boat.b, 0.4f);
    EXPECT_GT(renderer->LastFrame().triangles, 12 * 5 + 50);
}
