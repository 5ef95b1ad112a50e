#include "platform/render/Renderer.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Display.h"
#include "platform/render/GpuStore.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PendingPhotographs.h"
#include "platform/render/Programs.h"
#include "platform/render/Ripples.h"
#include "platform/render/Shot.h"
#include "platform/render/Water.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

constexpr Color defaultBackground = Color::Hex(0x0B2545);

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

glm::mat4 ModelMatrix(const Placement& placement) {
    const Quat q = placement.rotation;
    return glm::translate(glm::mat4(1), ToGlm(placement.position)) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)) *
           glm::scale(glm::mat4(1), ToGlm(placement.scale));
}

// View space is the camera's own: x right, y up, z ahead.
glm::mat4 ViewProjection(const CameraView& view) {
    const Quat q = view.rotation.Inverse();
    const glm::mat4 toView =
        glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)) * glm::translate(glm::mat4(1), -ToGlm(view.position));
    const float near = view.nearClip, far = view.farClip;
    glm::mat4 projection(0);
    projection[0][0] = 1 / view.spread.x;
    projection[1][1] = 1 / view.spread.y;
    projection[2][2] = (far + near) / (far - near);
    projection[2][3] = 1;
    projection[3][2] = -2 * far * near / (far - near);
    return projection * toView;
}

// Pixels from the bottom left, and depths from `near` to `far` away from the viewer.
glm::mat4 PixelProjection(Vec2 size, float near = -1, float far = 1) {
    glm::mat4 projection(1);
    projection[0][0] = 2 / size.x;
    projection[1][1] = 2 / size.y;
    projection[3][0] = -1;
    projection[3][1] = -1;
    projection[2][2] = 2 / (far - near);
    projection[3][2] = -(far + near) / (far - near);
    return projection;
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha adds up as coverage, so that a picture on a clear background keeps the right transparency.
    if (blend == Blend::Transparent)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void Uniform(GLint at, Color color) {
    glUniform3f(at, color.r, color.g, color.b);
}

void Uniform(GLint at, Vec3 v) {
    glUniform3f(at, v.x, v.y, v.z);
}

// A framebuffer of our own, with depth.
struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0, samples = 0;

    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() { Release(); }

    bool Fits(int w, int h, int s) const { return framebuffer && width == w && height == h && samples == s; }

    void Make(int w, int h, int s) {
        Release();
        width = w;
        height = h;
        samples = s;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {}x{}", w, h));
    }

    void Release() {
        if (!framebuffer)
            return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
        framebuffer = color = depth = 0;
    }
};

// How the meshes of one pass are seen and lit.
struct MeshPass {
    glm::mat4 viewProjection;
    Vec3 eye;
    LightSettings light;
    const Water* water = nullptr;
    float alpha = 1;
};

} // namespace

struct Renderer::State {
    Display& display;
    Programs programs;
    GpuStore store;
    std::shared_ptr<Texture> ripples = MakeRipples();
    Target screenTarget; // Stands in for the window when there is none.
    Target viewTarget, resolveTarget;
    GLuint listVertexArray = 0, listVertexBuffer = 0, listIndexBuffer = 0, emptyVertexArray = 0;
    FrameStats stats, lastStats;

    explicit State(Display& display) : display(display) {
        glGenVertexArrays(1, &listVertexArray);
        glGenBuffers(1, &listVertexBuffer);
        glGenBuffers(1, &listIndexBuffer);
        glBindVertexArray(listVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, listVertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, listIndexBuffer);
        constexpr auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
        const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(DrawVertex, color)));
        glGenVertexArrays(1, &emptyVertexArray);
        glBindVertexArray(0);
    }

    ~State() {
        glDeleteVertexArrays(1, &listVertexArray);
        glDeleteVertexArrays(1, &emptyVertexArray);
        glDeleteBuffers(1, &listVertexBuffer);
        glDeleteBuffers(1, &listIndexBuffer);
    }

    int Samples() const {
        if (display.IsSoftware())
            return 0;
        const int quality = Engine::Get<Screen>().qualityLevel;
        return quality >= 4 ? 4 : quality >= 2 ? 2 : 0;
    }

    // The framebuffer that stands for the screen, made to its size.
    GLuint ScreenFramebuffer() {
        if (display.HasWindow())
            return 0;
        const Screen& screen = Engine::Get<Screen>();
        if (!screenTarget.Fits(screen.width, screen.height, 0))
            screenTarget.Make(std::max(screen.width, 1), std::max(screen.height, 1), 0);
        return screenTarget.framebuffer;
    }

    // --- Meshes

    void BeginMeshes(const MeshPass& pass) {
        const MeshProgram& p = programs.mesh;
        glUseProgram(p.program);
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
        const LightSettings& light = pass.light;
        Uniform(p.skyColor, light.skyColor);
        Uniform(p.equatorColor, light.equatorColor);
        Uniform(p.groundColor, light.groundColor);
        Uniform(p.sunColor, light.sunColor);
        Uniform(p.sunDirection, light.sunDirection.Normalized());
        Uniform(p.eye, pass.eye);
        glUniform1f(p.fogDensity, light.fogDensity);
        Uniform(p.fogColor, light.fogColor);
        glUniform1i(p.hasWater, pass.water ? 1 : 0);
        if (pass.water) {
            glUniform1f(p.waterHeight, pass.water->Object().Position().y);
            Uniform(p.waterColor, Lerp(pass.water->shallowColor, pass.water->deepSeaColor, 0.5f));
            Uniform(p.foamColor, pass.water->foamColor);
        }
    }

    static bool IsBlended(const MeshRenderer& renderer, const Material& material, float alpha) {
        return material.blend != Blend::Opaque || material.color.a * renderer.tint.a * alpha < 1;
    }

    void DrawMesh(const MeshRenderer& renderer, const MeshPass& pass) {
        static const Material plain;
        const Material& material = renderer.material ? *renderer.material : plain;
        const Mesh& mesh = *renderer.mesh;
        const MeshProgram& p = programs.mesh;

        const glm::mat4 model = ModelMatrix(renderer.Object().WorldPlacement());
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(p.pose, renderer.bend, renderer.sway, renderer.swayPhase, Radians(renderer.hingeAngle));
        glUniform2f(p.spine, mesh.joints.spineCenter, std::max(mesh.joints.spineLength, 1e-3f));
        Uniform(p.hingePoint, mesh.joints.hingePoint);
        std::array<float, paletteSize * 4> palette{};
        for (size_t entry = 0; entry < paletteSize; ++entry) {
            const Color c = material.palette[entry];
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

        const bool showsUnderwater = pass.water && material.underwaterDepth > 0;
        SetBlend(IsBlended(renderer, material, pass.alpha)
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
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        stats.triangles += gpu.indexCount / 3;
        stats.drawCalls += 1;
        stats.meshes += 1;
    }

    // Opaque ones first, then the rest from far to near. Only what `cull` sees is drawn.
    void DrawMeshes(const std::vector<MeshRenderer*>& renderers, const MeshPass& pass, const CameraView* cull) {
        std::vector<std::pair<float, const MeshRenderer*>> blended;
        BeginMeshes(pass);
        glDepthMask(GL_TRUE);
        for (const MeshRenderer* renderer : renderers) {
            const BoundingSphere sphere = renderer->WorldSphere();
            if (cull && !cull->Sees(sphere))
                continue;
            static const Material plain;
            const Material& material = renderer->material ? *renderer->material : plain;
            if (IsBlended(*renderer, material, pass.alpha))
                blended.emplace_back(SqrDistanceTo(pass.eye, sphere.center), renderer);
            else
                DrawMesh(*renderer, pass);
        }
        std::ranges::sort(blended, [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->Id().serial < b.second->Id().serial;
        });
        glDepthMask(GL_FALSE);
        for (const auto& [distance, renderer] : blended)
            DrawMesh(*renderer, pass);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
    }

    static float SqrDistanceTo(Vec3 a, Vec3 b) { return (a - b).SqrLength(); }

    // --- Flat triangles

    // The triangles of a list, in order; models in it are drawn through `drawModel`.
    void DrawList(const ::DrawList& list, const glm::mat4& viewProjection, Vec3 eye, const LightSettings* fog,
                  Vec2 clipScale, const std::function<void(const ::DrawList::Model&)>& drawModel = {}) {
        if (list.Batches().empty())
            return;
        glBindVertexArray(listVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, listVertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(DrawVertex)),
                     list.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
                     list.Indices().data(), GL_STREAM_DRAW);
        const auto useProgram = [&] {
            const FlatProgram& p = programs.flat;
            glUseProgram(p.program);
            glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            Uniform(p.eye, eye);
            glUniform1f(p.fogDensity, fog ? fog->fogDensity : 0);
            Uniform(p.fogColor, fog ? fog->fogColor : Color::white);
            glBindVertexArray(listVertexArray);
        };
        useProgram();
        for (const ::DrawList::Batch& batch : list.Batches()) {
            if (const auto& clip = batch.style.clip) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(FloorToInt(clip->min.x * clipScale.x), FloorToInt(clip->min.y * clipScale.y),
                          std::max(0, CeilToInt(clip->Width() * clipScale.x)),
                          std::max(0, CeilToInt(clip->Height() * clipScale.y)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            if (batch.model.root) {
                if (drawModel) {
                    drawModel(batch.model);
                    useProgram();
                }
                continue;
            }
            SetBlend(batch.style.blend);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, store.TextureOf(batch.style.texture));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
            stats.triangles += static_cast<int>(batch.indexCount / 3);
            stats.drawCalls += 1;
        }
        glDisable(GL_SCISSOR_TEST);
    }

    void DrawStageOf(const Shot& shot, DrawStage stage, const CameraView& view, const LightSettings& light,
                     Vec2 clipScale) {
        ::DrawList list;
        for (DrawSource* source : shot.sources[static_cast<size_t>(stage)])
            Guarded(source, [&] { source->Draw(list, view); });
        DrawList(list, ViewProjection(view), view.position, &light, clipScale);
    }

    // --- The sea and the sky

    void DrawSea(Water& water, const CameraView& view, const LightSettings& light) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        SetBlend(Blend::Opaque);
        glBindVertexArray(emptyVertexArray);

        const SkyProgram& sky = programs.sky;
        glUseProgram(sky.program);
        Uniform(sky.right, view.rotation * Vec3::right * view.spread.x);
        Uniform(sky.up, view.rotation * Vec3::up * view.spread.y);
        Uniform(sky.forward, view.rotation * Vec3::forward);
        Uniform(sky.horizonColor, light.fogColor);
        Uniform(sky.zenithColor, light.zenithColor);
        glDrawArrays(GL_TRIANGLES, 0, 3);

        const WaterProgram& p = programs.water;
        glUseProgram(p.program);
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(ViewProjection(view)));
        const float reach = view.farClip * 0.7f; // The corners of the square still reach past the far plane.
        glUniform4f(p.plane, view.position.x, view.position.z, reach, water.Object().Position().y);
        Uniform(p.eye, view.position);
        glUniform1f(p.time, static_cast<float>(std::fmod(Time::RealNow(), 3600.0)));
        Uniform(p.shallowColor, water.shallowColor);
        Uniform(p.deepColor, water.deepSeaColor);
        Uniform(p.foamColor, water.foamColor);
        glUniform1f(p.shallowsWidth, water.shallowsWidth);
        glUniform1f(p.patternSize, std::max(water.patternSize, 1.0f));
        glUniform1f(p.choppiness, water.choppiness);
        Uniform(p.sunColor, light.sunColor);
        Uniform(p.sunDirection, light.sunDirection.Normalized());
        Uniform(p.skyColor, light.skyColor);
        glUniform1f(p.fogDensity, light.fogDensity);
        Uniform(p.fogColor, light.fogColor);
        glUniform1f(p.farDistance, reach);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, store.TextureOf(ripples.get()));
        const Water::ShoreMap& shores = water.Shores();
        glUniform1i(p.hasShores, shores.texture ? 1 : 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, store.TextureOf(shores.texture.get()));
        glActiveTexture(GL_TEXTURE0);
        glUniform3f(p.shoreArea, shores.corner.x, shores.corner.y, shores.size);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        stats.triangles += 3;
        stats.drawCalls += 2;
        glEnable(GL_DEPTH_TEST);
    }

    // --- Whole pictures

    // Everything but what lies above the world, into the framebuffer that is bound.
    void DrawWorld(const Shot& shot, const CameraView& view, std::optional<Color> background) {
        const LightSettings light = shot.lighting ? static_cast<const LightSettings&>(*shot.lighting) : LightSettings{};
        const Color clear = background.value_or(Color::clear);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFrontFace(GL_CW); // Seen from the front, a triangle's corners run clockwise.
        glCullFace(GL_BACK);
        if (shot.water)
            DrawSea(*shot.water, view, light);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        const Vec2 clipScale{1, 1};
        glDepthMask(GL_FALSE);
        DrawStageOf(shot, DrawStage::Surface, view, light, clipScale);
        DrawMeshes(shot.meshes, {ViewProjection(view), view.position, light, shot.water}, &view);
        glDepthMask(GL_FALSE);
        DrawStageOf(shot, DrawStage::World, view, light, clipScale);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    }

    void DrawAboveWorld(const Shot& shot, const CameraView& view) {
        const LightSettings light = shot.lighting ? static_cast<const LightSettings&>(*shot.lighting) : LightSettings{};
        glDisable(GL_DEPTH_TEST);
        DrawStageOf(shot, DrawStage::AboveWorld, view, light, {1, 1});
        if (DebugLines* lines = Engine::Find<DebugLines>(); lines && lines->isShown) {
            ::DrawList list;
            lines->Draw(list, view);
            DrawList(list, ViewProjection(view), view.position, nullptr, {1, 1});
        }
    }

    // A 3D model in the overlay, seen straight on and lit from the front.
    void DrawModel(const ::DrawList::Model& model, Vec2 screenSize) {
        std::vector<MeshRenderer*> renderers;
        float nearest = std::numeric_limits<float>::max(), farthest = std::numeric_limits<float>::lowest();
        const Vec3 scale = model.worldToScreen.scale;
        const float largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        model.root->VisitTree(Inactive::Skip, [&](SceneObject& object) {
            for (MeshRenderer* renderer : object.FindAll<MeshRenderer>())
                if (renderer->IsRunning() && renderer->mesh && !renderer->mesh->indices.empty()) {
                    renderers.push_back(renderer);
                    const BoundingSphere sphere = renderer->WorldSphere();
                    const float depth = model.worldToScreen.ToOuter(sphere.center).z;
                    nearest = std::min(nearest, depth - sphere.radius * largestScale);
                    farthest = std::max(farthest, depth + sphere.radius * largestScale);
                }
        });
        if (renderers.empty())
            return;
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT); // Within the clip, if there is one.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        LightSettings light;
        const Quat toWorld = model.worldToScreen.rotation.Inverse();
        light.sunDirection = toWorld * Vec3{0.35f, -0.55f, 1}.Normalized();
        light.fogDensity = 0;
        const glm::mat4 viewProjection =
            PixelProjection(screenSize, nearest - 1, farthest + 1) * ModelMatrix(model.worldToScreen);
        const Vec3 eye = model.worldToScreen.ToInner(Vec3{screenSize.x / 2, screenSize.y / 2, nearest - 1000});
        DrawMeshes(renderers, {viewProjection, eye, light, nullptr, Clamp01(model.alpha)}, nullptr);
        glDisable(GL_DEPTH_TEST);
    }

    void DrawOverlay(const Shot& shot, Vec2 screenSize, const CameraView& view) {
        ::DrawList list;
        for (DrawSource* source : shot.sources[static_cast<size_t>(DrawStage::Overlay)])
            Guarded(source, [&] { source->Draw(list, view); });
        glDisable(GL_DEPTH_TEST);
        DrawList(list, PixelProjection(screenSize), {}, nullptr, {1, 1},
                 [&](const ::DrawList::Model& model) { DrawModel(model, screenSize); });
    }

    // The world at the view's size into `target`, which must fit it.
    void DrawWorldInto(GLuint framebuffer, Vec2 size, const Shot& shot, const CameraView& view,
                       std::optional<Color> background) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
        DrawWorld(shot, view, background);
    }

    void TakePhotographs() {
        for (PendingPhotograph& photograph : TakePendingPhotographs()) {
            SceneObject& subject = photograph.subject.Prototype();
            const Shot shot = Shot::OfTree(subject);
            Texture& picture = *photograph.picture;
            CameraView view = photograph.view;
            view.pixelSize = picture.Size();
            Target target;
            target.Make(picture.Width(), picture.Height(), 0);
            const std::optional<Color> background =
                shot.water ? std::optional(defaultBackground) : std::optional<Color>();
            DrawWorldInto(target.framebuffer, picture.Size(), shot, view, background);
            ReadInto(picture);
        }
    }

    // From the framebuffer that is bound.
    static void ReadInto(Texture& picture) {
        std::vector<Pixel> pixels(static_cast<size_t>(picture.Width()) * picture.Height());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int row = 0; row < picture.Height(); ++row)
            std::ranges::copy(std::span(pixels).subspan(static_cast<size_t>(row) * picture.Width(),
                                                        static_cast<size_t>(picture.Width())),
                              picture.EditRow(row).begin());
    }

    void DrawFrame() {
        display.UpdateScreen();
        stats = {};
        TakePhotographs();
        store.Sweep();

        const Screen& screen = Engine::Get<Screen>();
        const Vec2 screenSize{static_cast<float>(std::max(screen.width, 1)),
                              static_cast<float>(std::max(screen.height, 1))};
        const GLuint screenFramebuffer = ScreenFramebuffer();
        const Shot shot = Shot::OfRunning();
        const Camera* camera = Camera::Main();
        const CameraView view = camera ? camera->View(screenSize) : CameraView{.pixelSize = screenSize};

        if (camera) {
            const float scale = std::clamp(screen.viewScale, 0.1f, 1.0f);
            const int width = std::max(1, RoundToInt(screenSize.x * scale));
            const int height = std::max(1, RoundToInt(screenSize.y * scale));
            const int samples = Samples();
            if (samples == 0 && width == screen.width && height == screen.height) {
                DrawWorldInto(screenFramebuffer, screenSize, shot, view, camera->background);
            } else {
                if (!viewTarget.Fits(width, height, samples))
                    viewTarget.Make(width, height, samples);
                DrawWorldInto(viewTarget.framebuffer, {static_cast<float>(width), static_cast<float>(height)}, shot,
                              view, camera->background);
                GLuint source = viewTarget.framebuffer;
                if (samples > 0) {
                    if (!resolveTarget.Fits(width, height, 0))
                        resolveTarget.Make(width, height, 0);
                    glBindFramebuffer(GL_READ_FRAMEBUFFER, viewTarget.framebuffer);
                    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget.framebuffer);
                    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
                    source = resolveTarget.framebuffer;
                }
                glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenFramebuffer);
                glBlitFramebuffer(0, 0, width, height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                                  width == screen.width ? GL_NEAREST : GL_LINEAR);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
            glViewport(0, 0, screen.width, screen.height);
            DrawAboveWorld(shot, view);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
            glViewport(0, 0, screen.width, screen.height);
            glClearColor(0, 0, 0, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        DrawOverlay(shot, screenSize, view);
        glBindVertexArray(0);
        Gl::Check("a frame");
        lastStats = stats;
    }
};

Renderer::Renderer() {
    Display* display = Engine::Find<Display>();
    if (!display)
        display = &Engine::Install<Display>(Display::Kind::Windowless);
    state = std::make_unique<State>(*display);
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    state->DrawFrame();
}

void Renderer::Finish() {
    glFinish();
}

const FrameStats& Renderer::LastFrame() const {
    return state->lastStats;
}

std::shared_ptr<Texture> Renderer::Capture() {
    state->DrawFrame();
    const Screen& screen = Engine::Get<Screen>();
    auto picture = std::make_shared<Texture>(screen.width, screen.height);
    glBindFramebuffer(GL_FRAMEBUFFER, state->ScreenFramebuffer());
    State::ReadInto(*picture);
    return picture;
}

std::shared_ptr<Texture> Renderer::Capture(const CameraView& view) {
    state->stats = {};
    state->TakePhotographs();
    const int width = std::max(1, RoundToInt(view.pixelSize.x)), height = std::max(1, RoundToInt(view.pixelSize.y));
    Target target;
    target.Make(width, height, 0);
    const Camera* camera = Camera::Main();
    const Shot shot = Shot::OfRunning();
    state->DrawWorldInto(target.framebuffer, {static_cast<float>(width), static_cast<float>(height)}, shot, view,
                         camera ? camera->background : defaultBackground);
    auto picture = std::make_shared<Texture>(width, height);
    State::ReadInto(*picture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state->lastStats = state->stats;
    return picture;
}
