#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

using Effects = EngineTest;

namespace {

const CameraView above = CameraView::Perspective({0, 100, 0}, Quat::Euler(90, 0, 0), 60, {540, 960});

// The longest edge of any triangle in the list.
float LongestEdge(const DrawList& list) {
    float longest = 0;
    const auto& vertices = list.Vertices();
    const auto& corners = list.Indices();
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        for (size_t side = 0; side < 3; ++side)
            longest = std::max(longest, Distance(vertices[corners[i + side]].position,
                                                 vertices[corners[i + (side + 1) % 3]].position));
    return longest;
}

} // namespace

TEST_F(Effects, ATrailLeavesNoRibbonAcrossAJump) {
    SceneObject& boat = SceneObject::Create("boat");
    Trail& wake = boat.Add<Trail>();
    wake.lifetime = 10;
    wake.surfaceHeight = 0;
    for (int step = 0; step < 20; ++step) {
        boat.SetPosition({0, 0, static_cast<float>(step)});
        Step();
    }
    boat.SetPosition({0, 0, 200}); // A respawn, far from where it was.
    Step();
    for (int step = 1; step < 20; ++step) {
        boat.SetPosition({0, 0, 200 + static_cast<float>(step)});
        Step();
    }
    DrawList list;
    wake.Draw(list, above);
    EXPECT_GT(list.Indices().size(), 12u);
    EXPECT_LT(LongestEdge(list), 10);
    for (const DrawVertex& vertex : list.Vertices())
        EXPECT_EQ(vertex.position.y, 0); // Laid on the water.

    wake.lifetime = 0.1f; // Whatever is older has gone by the next step.
    RunFor(0.5);
    list.Clear();
    wake.Draw(list, above);
    EXPECT_LT(LongestEdge(list), 10);
}

TEST_F(Effects, ParticlesPlayOutTheirDurationAndThoseInTheAirLiveOn) {
    SceneObject& fountain = SceneObject::Create("fountain");
    Particles& particles = fountain.Add<Particles>(
        ParticleSettings{.burst = 5, .rate = 20, .duration = 1, .speed = {2}, .lifetime = {0.5f}});
    DrawList list;
    Step(35);
    particles.Draw(list, above);
    EXPECT_EQ(list.Indices().size(), 6 * 10u); // The last half second's stream at 20 a second; the burst has died.
    EXPECT_TRUE(particles.IsPlaying());

    RunFor(0.7); // Emission has ended, but those let go at its end are still in the air.
    EXPECT_TRUE(particles.IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(particles.IsPlaying());

    particles.Play();
    particles.loops = true;
    particles.Play();
    RunFor(5);
    EXPECT_TRUE(particles.IsPlaying());
    particles.Stop();
    list.Clear();
    particles.Draw(list, above);
    EXPECT_FALSE(list.Indices().empty());
    RunFor(0.6);
    EXPECT_FALSE(particles.IsPlaying());
}
