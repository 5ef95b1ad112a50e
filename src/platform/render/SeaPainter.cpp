#include "platform/render/SeaPainter.h"

#include "platform/render/Material.h"
#include "platform/render/Projection.h"
#include "platform/render/Ripples.h"
#include "platform/render/Water.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <glm/gtc/type_ptr.hpp>

namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// How far from the eye the farthest water in the picture is, when the square of sea covers the whole picture, so that
// no sky shows; nothing when some sky does. Where the lines of sight through the four corners all meet the water inside
// the square and between the clip planes, every line between them does too, and the farthest point is at a corner.
std::optional<float> FarthestSeaInView(const CameraView& view, float height, float reach) {
    constexpr float margin = 1.01f; // A little past the corners, for the pixels on the edges.
    float farthest = 0;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f}) {
            const Vec3 direction = view.rotation * Vec3{x * view.spread.x * margin, y * view.spread.y * margin, 1};
            if (std::abs(direction.y) < 1e-6f)
                return std::nullopt;
            // The distance ahead, since the direction is one unit long along the view.
            const float ahead = (height - view.position.y) / direction.y;
            if (ahead < view.nearClip * margin || ahead > view.farClip / margin)
                return std::nullopt;
            const Vec3 hit = view.position + direction * ahead;
            if (std::abs(hit.x - view.position.x) > reach / margin ||
                std::abs(hit.z - view.position.z) > reach / margin)
                return std::nullopt;
            farthest = std::max(farthest, Distance(hit, view.position));
        }
    return farthest;
}

} // namespace

SeaPainter::SeaPainter(Programs& programs, GpuStore& store, FrameStats& stats)
    : programs(programs), store(store), stats(stats), patterns(MakeSeaPatterns()) {
    glGenVertexArrays(1, &emptyVertexArray);
    // The ripples are read from the nearer of the two sizes that fit a pixel rather than a blend of both, which halves
    // the cost of each read in software and shows no seam on a pattern this soft.
    glGenSamplers(1, &ripplesSampler);
    glSamplerParameteri(ripplesSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(ripplesSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(ripplesSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(ripplesSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

SeaPainter::~SeaPainter() {
    glDeleteSamplers(1, &ripplesSampler);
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
    const std::optional<float> farthest = FarthestSeaInView(view, height, reach);
    if (!farthest) {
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

    // The horizon starts to fade in at half the reach; a clear day seen from above never sees that far.
    const float horizon = 0.5f * reach;
    const bool hasHaze = light.fogDensity > 0 || !farthest || *farthest > horizon;
    const Water::ShoreMap& shores = water.Shores();
    const WaterProgram& p = programs.Sea(shores.texture != nullptr, hasHaze);
    glUseProgram(p.program);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(Projection::View(view)));
    glUniform4f(p.plane, view.position.x, view.position.z, reach, height);
    Gl::Uniform(p.eye, view.position);
    glUniform1f(p.time, static_cast<float>(std::fmod(Time::RealNow(), 3600.0)));
    glUniform1f(p.patternSize, std::max(water.patternSize, 1.0f));
    glUniform3f(p.shoreArea, shores.corner.x, shores.corner.y, shores.size);

    const float choppiness = water.choppiness;
    Gl::Uniform(p.shallowColor, water.shallowColor);
    Gl::Uniform(p.deepColor, water.deepSeaColor);
    Gl::Uniform(p.foamColor, water.foamColor);
    Gl::Uniform(p.shading, Vec3{0.06f, 0.10f, 0.22f} * choppiness);
    Gl::Uniform(p.webColor, Lerp(water.shallowColor, Color::white, 0.6f));
    glUniform1f(p.webStrength, 0.32f * choppiness);
    glUniform1f(p.flatness, 1.6f / std::max(choppiness, 0.05f));
    Gl::Uniform(p.sunDirection, light.sunDirection.Normalized());
    Gl::Uniform(p.glintColor, (Rgb(light.sunColor) + Rgb(light.skyColor) * 0.5f) * 1.4f);
    // A dim sun, at night or in a storm, leaves fewer sparkles.
    const float sunlight = Clamp01(Dot(Rgb(light.sunColor), {0.3f, 0.59f, 0.11f}) * 2.2f);
    glUniform1f(p.sparkleStrength, 0.8f * choppiness * sunlight);
    glUniform1f(p.sparkleFade, 1 / (0.35f * reach));
    glUniform1f(p.fogDensity, light.fogDensity);
    glUniform2f(p.horizon, horizon, 1 / (reach - horizon));
    Gl::Uniform(p.fogColor, light.fogColor);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, store.TextureOf(patterns.ripples.get()));
    glBindSampler(0, ripplesSampler);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, store.TextureOf(shores.texture.get()));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, store.TextureOf(patterns.patches.get()));
    glActiveTexture(GL_TEXTURE0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindSampler(0, 0);
    stats.triangles += 2;
    stats.drawCalls += 1;
    glEnable(GL_DEPTH_TEST);
}
