#include "platform/base/Resettable.h"
#include "platform/render/PendingPhotographs.h"
#include "platform/render/Renderer.h"

namespace {

Resettable<std::vector<PendingPhotograph>> pending;

} // namespace

std::shared_ptr<Texture> Photograph(const Template& subject, const CameraView& view) {
    auto picture = std::make_shared<Texture>(std::max(1, RoundToInt(view.pixelSize.x)),
                                             std::max(1, RoundToInt(view.pixelSize.y)), Pixel{0, 0, 0, 0});
    pending->push_back({subject, view, picture});
    return picture;
}

bool HasPendingPhotographs() {
    return !pending->empty();
}

std::vector<PendingPhotograph> TakePendingPhotographs() {
    return std::exchange(*pending, {});
}
