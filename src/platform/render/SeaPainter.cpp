#include "platform/render/SeaPainter.h"

#include "platform/render/Material.h"
#include "platform/render/Projection.h"
#include "platform/render/Ripples.h"
#include "platform/render/Water.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <glm/gtc/type_ptr.hpp>

namespace {

// Whether the square of sea covers the whole picture, so that no sky shows. Where the lines of sight through the four
// corners all meet the water inside the square and between the clip planes, every line between them does too.
bool SeaFillsView(const CameraView& view, float height, float reach) {
    constexpr float margin = 1.01f; // A little past the corners, for the pixels on the edges.
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f}) {
            const Vec3 direction = view.rotation * Vec3{x * view.spread.x * margin, y * view.spread.y * margin, 1};
            if (std::abs(direction.y) < 1e-6f)
                return false;
            // The distance ahead, since the direction is one unit long along the view.
            const float ahead = (height - view.position.y) / direction.y;
            if (ahead < view.nearClip * margin || ahead > view.farClip / margin)
                return false;
            const Vec3 hit = view.position + direction * ahead;
            if (std::abs(hit.x - view.position.x) > reach / margin ||
                std::abs(hit.z - view.position.z) > reach / margin)
                return false;
        }
    return true;
}

} // namespace

SeaPainter::SeaPainter(const Programs& programs, GpuStore& store, FrameStats& stats)
    : programs(programs), store(store), stats(stats), ripples(MakeRipples()) {
    glGenVertexArrays(1, &emptyVertexArray);
}

SeaPainter::~SeaPainter() {
    glDeleteVertexArrays(1, &emptyVertexArray);
}

void SeaPainter::Draw(Water& water, const CameraView& view, const LightSettings& light) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Gl::SetBlend(Blend::Opaque);
    glBindVertexArray(emptyVertexArray);

    const float reach = view.farClip * 0.7f; // The corners of the square still reach past the far plane.
    const float height = water.Object().Position().y;
    // Drawn in software every pixel costs: the sky is left out where the sea hides all of it, as a steep camera sees.
    if (!SeaFillsView(view, height, reach)) {
        const SkyProgram& sky = programs.sky;
        glUseProgram(sky.program);
        Gl::Uniform(sky.right, view.rotation * Vec3::right * view.spread.x);
        Gl::Uniform(sky.up, view.rotation * Vec3::up * view.spread.y);
        Gl::Uniform(sky.forward, view.rotation * Vec3::forward);
        Gl::Uniform(sky.horizonColor, light.fogColor);
        Gl::Uniform(sky.zenithColor, light.zenithColor);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.triangles += 1;
        stats.drawCalls += 1;
    }

    const Water::ShoreMap& shores = water.Shores();
    const WaterProgram& p = shores.texture ? programs.water : programs.openWater;
    glUseProgram(p.program);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(Projection::View(view)));
    glUniform4f(p.plane, view.position.x, view.position.z, reach, height);
    Gl::Uniform(p.eye, view.position);
    glUniform1f(p.time, static_cast<float>(std::fmod(Time::RealNow(), 3600.0)));
    Gl::Uniform(p.shallowColor, water.shallowColor);
    Gl::Uniform(p.deepColor, water.deepSeaColor);
    Gl::Uniform(p.foamColor, water.foamColor);
    glUniform1f(p.shallowsWidth, water.shallowsWidth);
    glUniform1f(p.patternSize, std::max(water.patternSize, 1.0f));
    glUniform1f(p.choppiness, water.choppiness);
    Gl::Uniform(p.sunColor, light.sunColor);
    Gl::Uniform(p.sunDirection, light.sunDirection.Normalized());
    Gl::Uniform(p.skyColor, light.skyColor);
    glUniform1f(p.fogDensity, light.fogDensity);
    Gl::Uniform(p.fogColor, light.fogColor);
    glUniform1f(p.farDistance, reach);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, store.TextureOf(ripples.get()));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, store.TextureOf(shores.texture.get()));
    glActiveTexture(GL_TEXTURE0);
    glUniform3f(p.shoreArea, shores.corner.x, shores.corner.y, shores.size);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    stats.triangles += 2;
    stats.drawCalls += 1;
    glEnable(GL_DEPTH_TEST);
}
