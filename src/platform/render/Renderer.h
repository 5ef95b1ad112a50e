#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/Texture.h"

#include <functional>

class Template;

struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    int meshes = 0;     // Those that were in view.
    uint64_t frame = 0; // Counts the frames drawn, from 1.
};

// Draws the game. A system of the engine that is made when first asked for, along with a windowless Display if the
// program has installed none. Drawing changes nothing that the rules can see.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // The main camera's view and the overlay, at the Screen's size. Display::Present then shows it.
    void DrawFrame();
    // Waits until the driver has done all that was asked of it, for measuring.
    void Finish();
    const FrameStats& LastFrame() const;
    // Whether the renderer was in view in the last frame drawn; false before any frame.
    bool WasSeen(const class MeshRenderer& renderer) const;
    // The photographs whose subjects are ready, taken now rather than just before the next frame.
    void TakePhotographs();
    // Drops the copies of meshes and textures that are gone now rather than at the next frame, before something large
    // is made in their place.
    void Sweep();

    // These draw a frame of their own.
    std::shared_ptr<Texture> Capture();
    void SavePng(const std::filesystem::path& file) { Capture()->SavePng(file); }
    // The world without the overlay, at the view's pixel size.
    std::shared_ptr<Texture> Capture(const CameraView& view);

private:
    struct State;
    std::unique_ptr<State> state;
};

// A picture of a template's prototype alone, in the Lighting and Water that it holds; without water the background is
// clear. Taken at once when there is a renderer, since the subject is held until then and may be large (a stage and
// its land). Needs none: the texture then stays blank until just before the next frame, if one is ever drawn.
std::shared_ptr<Texture> Photograph(const Template& subject, const CameraView& view);

// A subject that is made elsewhere, perhaps on another thread: it gives no template while it is not ready, and with
// `waits` it waits for one that is on its way. A capture waits; a frame does not.
using PhotographSubject = std::function<Template(bool waits)>;
// The same, into a picture that keeps what it shows (a placeholder, say) until the subject is ready and a frame is
// drawn. The picture's size is the photograph's.
void PhotographWhenReady(std::shared_ptr<Texture> picture, PhotographSubject subject, const CameraView& view);
// Whether a photograph waits for a frame, or for its subject.
bool HasPendingPhotographs();
