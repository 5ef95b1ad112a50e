/*
 * Keeps the queue of requested pictures, each with the function that yields its subject and the
 * texture to fill. A caller gets that texture at once, and its pixels arrive when the renderer
 * next takes what is ready.
 */
#include "platform/base/Resettable.h"
#include "platform/render/PendingPhotographs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

namespace {

Resettable<std::vector<PendingPhotograph>> pending;

} // namespace

std::shared_ptr<Texture> Photograph(const Template& subject, const CameraView& view) {
    // At least one pixel each way: a size of 0.3 rounds to 0 and becomes 1. The picture stays
    // transparent until it is taken.
    auto picture = std::make_shared<Texture>(std::max(1, RoundToInt(view.pixelSize.x)),
                                             std::max(1, RoundToInt(view.pixelSize.y)), Pixel{0, 0, 0, 0});
    PhotographWhenReady(picture, [subject](bool) { return subject; }, view);
    // Taken now when it can be, since the subject is held until then and may be as large as a stage.
    if (Renderer* renderer = Engine::Find<Renderer>())
        renderer->TakePhotographs();
    return picture;
}

void PhotographWhenReady(std::shared_ptr<Texture> picture, PhotographSubject subject, const CameraView& view) {
    pending->push_back({std::move(subject), view, std::move(picture)});
}

bool HasPendingPhotographs() {
    return !pending->empty();
}

std::vector<ReadyPhotograph> TakeReadyPhotographs(bool waits) {
    std::vector<ReadyPhotograph> ready;
    // An empty subject keeps its entry in the queue for a later call. Otherwise the entry hands
    // over its picture and goes, so no request is taken twice.
    std::erase_if(*pending, [&](PendingPhotograph& photograph) {
        Template subject = photograph.subject(waits);
        if (!subject)
            return false;
        ready.push_back({std::move(subject), photograph.view, std::move(photograph.picture)});
        return true;
    });
    return ready;
}
