/*
 * Draws a frame from one Shot of the running scene: DrawWorld paints the sea, the surfaces, the
 * meshes and the world's lists at the view's resolution, the result is brought to the screen, and
 * the stage above the world and the overlay follow at full size. Photographs and captures of a
 * view send DrawWorld to targets of their own and read the pixels back. The painters share one
 * GpuStore and one set of counts, copied to lastStats when a frame is done. The bound framebuffer,
 * the viewport and the depth mask carry over from step to step, so the order of calls matters.
 */
#include "platform/render/Renderer.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Display.h"
#include "platform/render/GpuStore.h"
#include "platform/render/ListPainter.h"
#include "platform/render/MeshPainter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PendingPhotographs.h"
#include "platform/render/Programs.h"
#include "platform/render/Projection.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SeaPainter.h"
#include "platform/render/Shot.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr Color defaultBackground = Color::Hex(0x0B2545);

LightSettings LightOf(const Shot& shot) {
    // A shot without lighting gets the default settings. The cast gives both branches the same
    // type and copies only the LightSettings part.
    return shot.lighting ? static_cast<const LightSettings&>(*shot.lighting) : LightSettings{};
}

} // namespace

// Composes the pictures: the world at the view's resolution, then what lies above it and the overlay at the
// screen's.
struct Renderer::State {
    Display& display;
    Programs programs;
    // The programs, the store and the counts are declared before the painters, which are built
    // from them: members are constructed in the order of their declaration and destroyed in
    // reverse.
    GpuStore store;
    FrameStats stats, lastStats;
    MeshPainter meshes{programs.mesh, store, stats};
    ListPainter lists{programs.flat, store, stats};
    SeaPainter sea{programs, store, stats};
    RenderTarget screenTarget; // Stands in for the window when there is none.
    RenderTarget viewTarget, resolveTarget;

    explicit State(Display& display) : display(display) {}

    int Samples() const {
        // Software rendering goes without multisampling, whatever the quality level.
        if (display.IsSoftware())
            return 0;
        const int quality = Engine::Get<Screen>().qualityLevel;
        // Levels 0 and 1 give none, 2 and 3 give two samples, and 4 and up give four.
        return quality >= 4 ? 4 : quality >= 2 ? 2 : 0;
    }

    // The framebuffer that stands for the screen, made to its size.
    GLuint ScreenFramebuffer() {
        // With a window, framebuffer 0 is the window's own. Without one, our target takes its
        // place and is made again only when the screen changes size.
        if (display.HasWindow())
            return 0;
        const Screen& screen = Engine::Get<Screen>();
        if (!screenTarget.Fits(screen.width, screen.height, 0))
            screenTarget.Make(std::max(screen.width, 1), std::max(screen.height, 1), 0);
        return screenTarget.framebuffer;
    }

    void DrawStageOf(const Shot& shot, DrawStage stage, const CameraView& view, const LightSettings& light,
                     Vec2 clipScale) {
        // The sources fill a fresh list, which is then painted in one go, so nothing carries over
        // from one stage to the next.
        DrawList list;
        for (DrawSource* source : shot.sources[static_cast<size_t>(stage)])
            Guarded(source, [&] { source->Draw(list, view); });
        lists.Draw(list, Projection::View(view), view.position, &light, clipScale);
    }

    // --- Whole pictures

    // Everything but what lies above the world, into the framebuffer that is bound, which is `clipScale` times the
    // size of the view's pixels.
    void DrawWorld(const Shot& shot, const CameraView& view, std::optional<Color> background, Vec2 clipScale) {
        const LightSettings light = LightOf(shot);
        const Color clear = background.value_or(Color::clear);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        // glClear leaves depth alone while the depth mask is off, so the mask is turned on first.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (shot.water)
            sea.Draw(*shot.water, view, light);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Surfaces are tested against depth but leave none behind, so they cannot hide the meshes
        // that follow.
        glDepthMask(GL_FALSE);
        DrawStageOf(shot, DrawStage::Surface, view, light, clipScale);
        // The water goes along with the meshes, because their shader fades or drops what lies
        // below its height.
        meshes.Draw(shot.meshes, {Projection::View(view), view.position, light, shot.water}, &view);
        // Set again, since drawing the meshes may have turned depth writes on. The world's lists
        // are hidden behind meshes but hide nothing themselves.
        glDepthMask(GL_FALSE);
        DrawStageOf(shot, DrawStage::World, view, light, clipScale);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    }

    void DrawAboveWorld(const Shot& shot, const CameraView& view) {
        // What lies above the world ignores depth. It has to, since only colour is copied to the
        // screen when the world was drawn into a target of its own.
        glDisable(GL_DEPTH_TEST);
        DrawStageOf(shot, DrawStage::AboveWorld, view, LightOf(shot), {1, 1});
        if (DebugLines* lines = Engine::Find<DebugLines>(); lines && lines->isShown) {
            DrawList list;
            lines->Draw(list, view);
            // Debug lines get no light settings, unlike the stage before them.
            lists.Draw(list, Projection::View(view), view.position, nullptr, {1, 1});
        }
    }

    // A 3D model in the overlay, seen straight on and lit from the front.
    void DrawModel(const DrawList::Model& model, Vec2 screenSize) {
        std::vector<MeshRenderer*> renderers;
        float nearest = std::numeric_limits<float>::max(), farthest = std::numeric_limits<float>::lowest();
        const Vec3 scale = model.worldToScreen.scale;
        // A sphere that is scaled unevenly still fits in one scaled by the largest factor. The
        // absolute values allow for mirrored models.
        const float largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        model.root->VisitTree(Inactive::Skip, [&](SceneObject& object) {
            for (MeshRenderer* renderer : object.FindAll<MeshRenderer>())
                if (renderer->IsRunning() && renderer->mesh && renderer->mesh->TriangleCount() > 0) {
                    renderers.push_back(renderer);
                    const BoundingSphere sphere = renderer->WorldSphere();
                    const float depth = model.worldToScreen.ToOuter(sphere.center).z;
                    // Finds the range of depths that the model takes up on the screen: a centre at
                    // depth 10 with a radius of 2 and a scale of 3 spans 4 to 16.
                    nearest = std::min(nearest, depth - sphere.radius * largestScale);
                    farthest = std::max(farthest, depth + sphere.radius * largestScale);
                }
        });
        // With no mesh to draw, `nearest` and `farthest` still hold their extreme starting values
        // and would make a useless projection.
        if (renderers.empty())
            return;
        // The mask must be on for the clear below to work. Clearing keeps depths that were drawn
        // earlier from hiding this model.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT); // Within the clip, if there is one.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        LightSettings light;
        // The direction is chosen as seen on the screen, to the right, down and away from the
        // viewer, but the shader lights in world space, so it is turned back by the inverse of the
        // model's rotation.
        const Quat toWorld = model.worldToScreen.rotation.Inverse();
        light.sunDirection = toWorld * Vec3{0.35f, -0.55f, 1}.Normalized();
        light.fogDensity = 0;
        // The world goes to screen pixels first and then to clip space. The margin of 1 at either
        // end keeps the range at 2 or more, so even a flat model does not lead to a division by
        // zero in Pixels.
        const glm::mat4 viewProjection =
            Projection::Pixels(screenSize, nearest - 1, farthest + 1) * Projection::Model(model.worldToScreen);
        // The eye is wanted in world space too: the middle of the screen, 1000 in front of the
        // nearest depth, brought back through the placement.
        const Vec3 eye = model.worldToScreen.ToInner(Vec3{screenSize.x / 2, screenSize.y / 2, nearest - 1000});
        meshes.Draw(renderers, {viewProjection, eye, light, nullptr, Clamp01(model.alpha)}, nullptr);
        glDisable(GL_DEPTH_TEST);
    }

    void DrawOverlay(const Shot& shot, Vec2 screenSize, const CameraView& view) {
        DrawList list;
        for (DrawSource* source : shot.sources[static_cast<size_t>(DrawStage::Overlay)])
            Guarded(source, [&] { source->Draw(list, view); });
        glDisable(GL_DEPTH_TEST);
        // Widgets may stand at any depth: the overlay has no depth test, only an order.
        constexpr float reach = 1e6f;
        // Models are drawn through the callback while the list is painted, so they keep their
        // place in the order of the overlay.
        lists.Draw(list, Projection::Pixels(screenSize, -reach, reach), {}, nullptr, {1, 1},
                   [&](const DrawList::Model& model) { DrawModel(model, screenSize); });
    }

    // The world into a framebuffer of the given size.
    void DrawWorldInto(GLuint framebuffer, Vec2 size, const Shot& shot, const CameraView& view,
                       std::optional<Color> background) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
        // Clips are counted in the view's pixels: a framebuffer 640 wide for a view of 1280 gives
        // a scale of 0.5.
        DrawWorld(shot, view, background, {size.x / view.pixelSize.x, size.y / view.pixelSize.y});
    }

    void TakePhotographs(bool waits) {
        for (ReadyPhotograph& photograph : TakeReadyPhotographs(waits)) {
            SceneObject& subject = photograph.subject.Prototype();
            // The shot is taken from the subject's tree alone, so the running scene does not
            // appear in the photograph.
            const Shot shot = Shot::OfTree(subject);
            Texture& picture = *photograph.picture;
            CameraView view = photograph.view;
            // The picture's size was rounded when it was made. Using that size here makes the clip
            // scale exactly 1.
            view.pixelSize = picture.Size();
            RenderTarget target;
            target.Make(picture.Width(), picture.Height(), 0);
            // Without water the background stays clear, which leaves the subject cut out. With
            // water it gets the default colour.
            const std::optional<Color> background =
                shot.water ? std::optional(defaultBackground) : std::optional<Color>();
            DrawWorldInto(target.framebuffer, picture.Size(), shot, view, background);
            // Reads the target while it is still bound; it is freed at the end of this round of
            // the loop.
            ReadInto(picture);
        }
    }

    // From the framebuffer that is bound.
    static void ReadInto(Texture& picture) {
        std::vector<Pixel> pixels(static_cast<size_t>(picture.Width()) * picture.Height());
        // Rows then follow each other without padding, so row r starts at r * width. An alignment
        // of 8 left over from elsewhere would pad rows of an odd width.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // glReadPixels gives the bottom row first, so row 0 of the picture is its bottom.
        for (int row = 0; row < picture.Height(); ++row)
            std::ranges::copy(std::span(pixels).subspan(static_cast<size_t>(row) * picture.Width(),
                                                        static_cast<size_t>(picture.Width())),
                              picture.EditRow(row).begin());
    }

    // A capture waits for the photographs whose subjects are on their way, so that it shows them as they end up.
    void DrawFrame(bool isCapture) {
        // Comes first, since the size of the screen is read further down and everything after
        // depends on it.
        display.UpdateScreen();
        stats = {.frame = lastStats.frame + 1};
        TakePhotographs(isCapture);
        store.Sweep();

        const Screen& screen = Engine::Get<Screen>();
        const Vec2 screenSize{static_cast<float>(std::max(screen.width, 1)),
                              static_cast<float>(std::max(screen.height, 1))};
        const GLuint screenFramebuffer = ScreenFramebuffer();
        // One shot serves the world, the stage above it and the overlay, so all three show the
        // same moment.
        const Shot shot = Shot::OfRunning();
        const Camera* camera = Camera::Main();
        // Without a camera the overlay is still drawn, with a view that has only its size set.
        const CameraView view = camera ? camera->View(screenSize) : CameraView{.pixelSize = screenSize};

        if (camera) {
            const float scale = std::clamp(screen.viewScale, 0.1f, 1.0f);
            const int width = std::max(1, RoundToInt(screenSize.x * scale));
            const int height = std::max(1, RoundToInt(screenSize.y * scale));
            const int samples = Samples();
            // At full scale and without multisampling the world goes straight to the screen, which
            // saves a target and a copy.
            if (samples == 0 && width == screen.width && height == screen.height) {
                DrawWorldInto(screenFramebuffer, screenSize, shot, view, camera->background);
            } else {
                // Both targets are kept between frames and made again only when the size or the
                // samples change.
                if (!viewTarget.Fits(width, height, samples))
                    viewTarget.Make(width, height, samples);
                DrawWorldInto(viewTarget.framebuffer, {static_cast<float>(width), static_cast<float>(height)}, shot,
                              view, camera->background);
                GLuint source = viewTarget.framebuffer;
                // GL cannot resolve samples and change the size in one blit, so the samples are
                // resolved at the same size first and the result is scaled in a second step.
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
                // A scale of 0.5 on a screen of 1280x720 stretches 640x360 to fill it, with
                // smoothing. At full width the pixels match one to one and are copied as they are.
                glBlitFramebuffer(0, 0, width, height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                                  width == screen.width ? GL_NEAREST : GL_LINEAR);
            }
            // The steps before may have left another framebuffer and a smaller viewport, and what
            // follows is drawn at the screen's full size.
            glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
            glViewport(0, 0, screen.width, screen.height);
            DrawAboveWorld(shot, view);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
            glViewport(0, 0, screen.width, screen.height);
            // With no camera there is no world to cover the last frame, so the screen is cleared
            // to black under the overlay.
            glClearColor(0, 0, 0, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        DrawOverlay(shot, screenSize, view);
        glBindVertexArray(0);
        Gl::Check("a frame");
        // Copied only at the end, so LastFrame and WasSeen speak of a finished frame and not of
        // one still being drawn.
        lastStats = stats;
    }
};

Renderer::Renderer() {
    Display* display = Engine::Find<Display>();
    // Without a display, a windowless one is installed, and frames then go to the target that
    // stands in for the screen.
    if (!display)
        display = &Engine::Install<Display>(Display::Kind::Windowless);
    state = std::make_unique<State>(*display);
}

// Defaulted here, where State is a complete type, which deleting it requires.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    state->DrawFrame(false);
}

void Renderer::Finish() {
    // Blocks until the driver has carried out all the commands given so far.
    glFinish();
}

const FrameStats& Renderer::LastFrame() const {
    return state->lastStats;
}

bool Renderer::WasSeen(const MeshRenderer& renderer) const {
    // A frame number of 0 answers no, so a renderer whose mark is still 0 does not pass for seen.
    return state->lastStats.frame > 0 && renderer.seenInFrame == state->lastStats.frame;
}

void Renderer::TakePhotographs() {
    const FrameStats drawing = state->stats; // The photographs are no part of a frame.
    Sweep();                                 // So that the copies of what went before go first.
    // Does not wait: photographs whose subject is not ready stay in the queue for a later call.
    state->TakePhotographs(false);
    state->stats = drawing;
}

void Renderer::Sweep() {
    state->store.Sweep();
}

std::shared_ptr<Texture> Renderer::Capture() {
    // Draws a whole new frame, overlay included, and then reads it back from the framebuffer that
    // stands for the screen.
    state->DrawFrame(true);
    const Screen& screen = Engine::Get<Screen>();
    auto picture = std::make_shared<Texture>(screen.width, screen.height);
    glBindFramebuffer(GL_FRAMEBUFFER, state->ScreenFramebuffer());
    State::ReadInto(*picture);
    return picture;
}

std::shared_ptr<Texture> Renderer::Capture(const CameraView& view) {
    state->stats = {};
    // Waits for subjects that can be waited for, as the capture of the screen does.
    state->TakePhotographs(true);
    const int width = std::max(1, RoundToInt(view.pixelSize.x)), height = std::max(1, RoundToInt(view.pixelSize.y));
    RenderTarget target;
    target.Make(width, height, 0);
    const Camera* camera = Camera::Main();
    const Shot shot = Shot::OfRunning();
    // Draws the world alone: neither the stage above it nor the overlay is in this picture. The
    // main camera lends only its background; the view comes from the caller.
    state->DrawWorldInto(target.framebuffer, {static_cast<float>(width), static_cast<float>(height)}, shot, view,
                         camera ? camera->background : defaultBackground);
    auto picture = std::make_shared<Texture>(width, height);
    State::ReadInto(*picture);
    // The target is freed on return, so it is unbound once its pixels have been read.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state->lastStats = state->stats;
    return picture;
}
