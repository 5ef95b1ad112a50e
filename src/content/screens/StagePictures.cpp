#include "content/screens/StagePictures.h"

#include "content/templates/StageLayouts.h"
#include "content/templates/Stages.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/base/Resettable.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// The picker's frame, in pixels: sharp on the tallest phones.
constexpr Vec2 pictureSize = {560, 350};
constexpr float fieldOfView = 50;
constexpr float pitch = 42; // Degrees down from the horizon: a diorama of the whole bay.

StageType StageOf(std::string_view imageName) {
    static const StageUnlocksConfig config = StageUnlocksConfig::Load();
    for (const auto& [stage, data] : config.ScoreUnlockThresholds())
        if (data.StageImage() == imageName)
            return stage;
    return StageType::Corvale_Alt;
}

// From over the open sea side of the stage, looking down across its water at the land around it, with all of the
// water in view.
CameraView ViewOf(StageType stage) {
    const StageLayout& layout = StageLayouts::Load().Of(stage);
    Rect water{layout.coast.front(), layout.coast.front()};
    for (const Vec2 point : layout.coast)
        water = water.Including(point);
    const Vec2 middle = water.Center();
    const float reach = std::max(water.Size().x * 0.5f, water.Size().y * 0.6f);
    const float distance = reach / std::tan(Radians(fieldOfView * 0.5f)) * 0.42f;
    const Quat looking = Quat::Euler(pitch, 0, 0);
    const Vec3 target{middle.x, 0, middle.y};
    return CameraView::Perspective(target - looking * Vec3::forward * distance, looking, fieldOfView, pictureSize);
}

} // namespace

Sprite StagePicture(std::string_view imageName) {
    static Resettable<std::map<StageType, Sprite>> taken;
    const StageType stage = StageOf(imageName);
    auto found = taken->find(stage);
    if (found == taken->end())
        found = taken->emplace(stage, Sprite::Whole(Photograph(Stages::Of(stage), ViewOf(stage)))).first;
    return found->second;
}

bool StagePicturesPending() {
    return HasPendingPhotographs();
}
