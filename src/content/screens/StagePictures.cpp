#include "content/screens/StagePictures.h"

#include "content/models/StageLand.h"
#include "content/templates/StageLayouts.h"
#include "content/templates/Stages.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/base/Resettable.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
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

// Until its photograph is taken, a picture shows the stage's sea, deep at the top and shallow at the bottom.
std::shared_ptr<Texture> Placeholder(StageType stage) {
    const StageLook* look = StageLookNamed(StageLayouts::Load().Of(stage).look);
    const Color deep = look ? look->deepSeaColor : Color::Hex(0x0F7FD6);
    const Color shallow = look ? look->shallowColor : Color::Hex(0x4FE3D8);
    const int width = RoundToInt(pictureSize.x), height = RoundToInt(pictureSize.y);
    auto picture = std::make_shared<Texture>(width, height);
    for (int row = 0; row < height; ++row) // Row 0 is the bottom one.
        std::ranges::fill(picture->EditRow(row),
                          Pixel(Lerp(shallow, deep, static_cast<float>(row) / static_cast<float>(height - 1))));
    return picture;
}

struct Pictures {
    std::map<StageType, Sprite> taken;
    std::set<StageType> waiting; // Still showing their placeholders.
    StageType latest = StageType::None;
};

Resettable<Pictures>& ThePictures() {
    static Resettable<Pictures> pictures;
    return pictures;
}

} // namespace

Sprite StagePicture(std::string_view imageName) {
    Pictures& pictures = *ThePictures();
    const StageType stage = StageOf(imageName);
    pictures.latest = stage;
    auto found = pictures.taken.find(stage);
    if (found == pictures.taken.end()) {
        std::shared_ptr<Texture> picture = Placeholder(stage);
        PhotographWhenReady(
            picture,
            [stage](bool waits) {
                if (!Stages::IsReady(stage, waits))
                    return Template();
                ThePictures()->waiting.erase(stage);
                return Stages::Of(stage);
            },
            ViewOf(stage));
        pictures.waiting.insert(stage);
        found = pictures.taken.emplace(stage, Sprite::Whole(std::move(picture))).first;
    }
    // The land is made in the background, so that the picker shows at once; a stage that was passed by before its
    // picture was taken is made again when it shows.
    if (pictures.waiting.contains(stage))
        Stages::Prepare(stage);
    return found->second;
}

bool StagePicturesPending() {
    const Pictures& pictures = *ThePictures();
    return pictures.waiting.contains(pictures.latest);
}
