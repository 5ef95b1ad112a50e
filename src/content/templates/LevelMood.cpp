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

// The sea darkens to wine, the light to a low ember and the haze closes in, so that Mordax's player feels the hunt.
const MoodChanger::MoodSettings mordaxMood{
    .equatorColor = Color::Hex(0x8A5A66),
    .groundColor = Color::Hex(0x5A3448),
    .skyColor = Color::Hex(0x9A6A70),
    .shallowColorWaterTint = Color::Hex(0xD2584C),
    .deepSeaColorWaterTint = Color::Hex(0x56121E),
    .lightColor = Color::Hex(0x90503A),
    .fogColor = Color::Hex(0xA85A5A),
    .fogDensity = 0.0016f,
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
