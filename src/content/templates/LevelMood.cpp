#include "content/templates/LevelMood.h"

#include "platform/render/Lighting.h"
#include "platform/render/Water.h"
#include "platform/scene/SceneObject.h"
#include "ui/match/MoodChanger.h"

namespace {

const MoodChanger::MoodSettings boatMood{
    .equatorColor = Color::Hex(0x8C94A8),
    .groundColor = Color::Hex(0x6E8098),
    .skyColor = Color::Hex(0x9EA8B8),
    .shallowColorWaterTint = Color::Hex(0x4FE3D8),
    .deepSeaColorWaterTint = Color::Hex(0x0F7FD6),
    .lightColor = Color::Hex(0x807660),
    .fogColor = Color::Hex(0xBDEBFA),
    .fogDensity = 0.0006f,
};

// The sea darkens to wine, the light to an ember and a haze comes in, so that Mordax's player feels the hunt; light
// enough still that the grey shark stands out on it.
const MoodChanger::MoodSettings mordaxMood{
    .equatorColor = Color::Hex(0x9A6A74),
    .groundColor = Color::Hex(0x6A4458),
    .skyColor = Color::Hex(0xAA7A80),
    .shallowColorWaterTint = Color::Hex(0xE0705C),
    .deepSeaColorWaterTint = Color::Hex(0x7A1C2A),
    .lightColor = Color::Hex(0xB07048),
    .fogColor = Color::Hex(0xB86A64),
    .fogDensity = 0.0011f,
};

} // namespace

MoodChanger& AddMoodChanger(SceneObject& level, Water& water, Lighting& light) {
    level.tag = "LightingMoodChanger";
    return level.AddWith<MoodChanger>([&](MoodChanger& mood) {
        mood.water = water;
        mood.lightsource = light;
        mood.boat = boatMood;
        mood.mordax = mordaxMood;
    });
}
