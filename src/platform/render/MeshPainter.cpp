/*
 * Draws one pass of mesh renderers through a single shader program. The public Draw calls Begin
 * for what the whole pass shares, draws opaque renderers as it meets them, and holds back blended
 * ones to sort and draw last. The private Draw sets what differs by renderer and relies on the
 * program that Begin made current. Buffers and textures come from the GpuStore, and the counts go
 * to the shared FrameStats.
 */
#include "platform/render/MeshPainter.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Projection.h"
#include "platform/render/Water.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

namespace {

const Material& MaterialOf(const MeshRenderer& renderer) {
    static const Material plain; // Lit, in the vertices' own colours.
    return renderer.material ? *renderer.material : plain;
}

// The three alphas multiply, so an opaque material with a tint alpha of 0.5 counts as blended in a
// pass of alpha 1. Both the sorting and the choice of blend mode ask here, which keeps them in
// agreement.
bool IsBlended(const MeshRenderer& renderer, const Material& material, float alpha) {
    return material.blend != Blend::Opaque || material.color.a * renderer.tint.a * alpha < 1;
}

} // namespace

// Must run before any renderer is drawn, since glUniform calls write to the program in use.
// Without water only the flag is cleared, and the other water uniforms keep their old values.
void MeshPainter::Begin(const MeshPass& pass) {
    const MeshProgram& p = program;
    glUseProgram(p.program);
    glFrontFace(GL_CW); // Seen from the front, a triangle's corners run clockwise.
    glCullFace(GL_BACK);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    const LightSettings& light = pass.light;
    Gl::Uniform(p.skyColor, light.skyColor);
    Gl::Uniform(p.equatorColor, light.equatorColor);
    Gl::Uniform(p.groundColor, light.groundColor);
    Gl::Uniform(p.sunColor, light.sunColor);
    Gl::Uniform(p.sunDirection, light.sunDirection.Normalized());
    Gl::Uniform(p.eye, pass.eye);
    glUniform1f(p.fogDensity, light.fogDensity);
    Gl::Uniform(p.fogColor, light.fogColor);
    glUniform1i(p.hasWater, pass.water ? 1 : 0);
    if (pass.water) {
        glUniform1f(p.waterHeight, pass.water->Object().Position().y);
        Gl::Uniform(p.waterColor, Lerp(pass.water->shallowColor, pass.water->deepSeaColor, 0.5f));
        Gl::Uniform(p.foamColor, pass.water->foamColor);
    }
}

// The renderer must have a mesh, as it is dereferenced unchecked; MeshRenderer::Submit lets none
// through without one.
void MeshPainter::Draw(const MeshRenderer& renderer, const MeshPass& pass) {
    const Material& material = MaterialOf(renderer);
    const Mesh& mesh = *renderer.mesh;
    const MeshProgram& p = program;

    const glm::mat4 model = Projection::Model(renderer.Object().WorldPlacement());
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals square to their faces under uneven scale, as Append does
    // for baked meshes.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.pose, renderer.bend, renderer.sway, renderer.swayPhase, Radians(renderer.hingeAngle));
    glUniform2f(p.spine, mesh.joints.spineCenter, std::max(mesh.joints.spineLength, 1e-3f));
    Gl::Uniform(p.hingePoint, mesh.joints.hingePoint);
    std::array<float, paletteSize * 4> palette{};
    for (size_t entry = 0; entry < paletteSize; ++entry) {
        const Color c = material.palette[entry];
        // Reads four floats from r on, so Color must keep r, g, b and a side by side. Entry 3
        // lands at floats 12 to 15.
        std::copy_n(&c.r, 4, palette.begin() + static_cast<ptrdiff_t>(entry * 4));
    }
    glUniform4fv(p.palette, paletteSize, palette.data());
    const Color color = material.color * renderer.tint;
    glUniform4f(p.color, color.r, color.g, color.b, color.a * pass.alpha);
    glUniform1f(p.flash, Clamp01(renderer.flash));
    glUniform1i(p.isLit, material.isLit ? 1 : 0);
    glUniform4f(p.textureTransform, material.textureOffset.x, material.textureOffset.y, material.textureScale.x,
                material.textureScale.y);
    glUniform1f(p.underwaterDepth, material.underwaterDepth);

    // Such a material blends with what is already drawn, yet IsBlended doesn't count it, so it is
    // still drawn among the opaque ones and writes depth.
    const bool showsUnderwater = pass.water && material.underwaterDepth > 0;
    // A faded opaque material turns Transparent, while an Additive one stays Additive.
    Gl::SetBlend(IsBlended(renderer, material, pass.alpha)
                     ? (material.blend == Blend::Opaque ? Blend::Transparent : material.blend)
                     : (showsUnderwater ? Blend::Transparent : Blend::Opaque));
    if (material.isTwoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, store.TextureOf(material.texture.get()));
    const GpuStore::GpuMesh& gpu = store.MeshOf(mesh);
    glBindVertexArray(gpu.vertexArray);
    // The count comes from the store's copy, because the mesh's own indices may have been dropped
    // after upload.
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    stats.triangles += gpu.indexCount / 3;
    stats.drawCalls += 1;
    stats.meshes += 1;
}

void MeshPainter::Draw(const std::vector<MeshRenderer*>& renderers, const MeshPass& pass, const CameraView* cull) {
    std::vector<std::pair<float, const MeshRenderer*>> blended;
    Begin(pass);
    glDepthMask(GL_TRUE);
    for (const MeshRenderer* renderer : renderers) {
        const BoundingSphere sphere = renderer->WorldSphere();
        if (cull && !cull->Sees(sphere))
            continue;
        // Marked after the culling test, so a renderer out of view keeps its older frame number.
        renderer->seenInFrame = stats.frame;
        const Material& material = MaterialOf(*renderer);
        if (IsBlended(*renderer, material, pass.alpha))
            blended.emplace_back((pass.eye - sphere.center).SqrLength(), renderer);
        else
            Draw(*renderer, pass);
    }
    // Squared distances sort in the same order as true ones. Equal distances fall back on the
    // serial, so that their order doesn't change from frame to frame.
    std::ranges::sort(blended, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->Id().serial < b.second->Id().serial;
    });
    // Blended surfaces are tested against depth but don't write it, so one can't hide another
    // behind it. Writing is turned on again afterwards, since a later depth clear would otherwise
    // do nothing.
    glDepthMask(GL_FALSE);
    for (const auto& [distance, renderer] : blended)
        Draw(*renderer, pass);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}
